/*
 * Builds the one error line for a typed read that failed, from the message id, the position, the
 * kind found and the type wanted.
 */
#include "frame/core/MsgArgs.h"

#include "platform/core/Log.h"

namespace {

std::string_view KindName(const MsgValue& value) {
    switch (value.Kind()) {
        case MsgKind::Bool: return "bool";
        case MsgKind::Int: return "int";
        case MsgKind::Long: return "int64_t";
        case MsgKind::Float: return "float";
        case MsgKind::Double: return "double";
        case MsgKind::String: return "string";
        // Enum, pointer and object values carry a tag with their type name; a literal nullptr has
        // none.
        default: return value.Tag() ? value.Tag()->name : "nullptr";
    }
}

}  // namespace

void MsgArgs::LogMismatch(std::size_t index, std::string_view wanted) const {
    std::string line = "error Send ";
    // Reading the double at position 1 of GoldChange as int logs "error Send GoldChange objs[1]:
    // double read as int".
    line += EnumName(id_).empty() ? std::to_string(static_cast<int>(id_)) : std::string(EnumName(id_));
    line += " objs[" + std::to_string(index) + "]: ";
    if (const MsgValue* value = At(index)) {
        line += KindName(*value);
        if (value->Kind() == MsgKind::Pointer && value->Tag())
            line += value->IsConstPointer() ? " const*" : "*";
        line += " read as ";
    } else {
        line += "missing (" + std::to_string(values_.size()) + " given), read as ";
    }
    line += wanted;
    engine::Log::Error(line);
}
