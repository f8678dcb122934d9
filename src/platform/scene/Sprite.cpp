#include "platform/scene/Sprite.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/scene/JsonConvert.h"

namespace engine {
namespace {

Sprite::Shape ReadShape(const nlohmann::json& j) {
    Sprite::Shape shape;
    shape.kind = static_cast<Sprite::ShapeKind>(EnumIndex(j.at("type"), {"rect", "circle", "polygon"}));
    ReadField(j, "color", shape.color);
    ReadField(j, "min", shape.min);
    ReadField(j, "size", shape.size);
    ReadField(j, "center", shape.center);
    ReadField(j, "radius", shape.radius);
    ReadField(j, "points", shape.points);
    if (shape.kind == Sprite::ShapeKind::Polygon && shape.points.size() < 3)
        throw std::invalid_argument("a polygon needs at least three points");
    return shape;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::FromJson(const std::string& name, const nlohmann::json& j, std::string& error) {
    try {
        if (!j.is_object() || !j.contains("size")) throw std::invalid_argument("not a sprite: it has no \"size\"");
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        ReadField(j, "size", sprite->size);
        ReadField(j, "pivot", sprite->pivot);
        if (auto shapes = j.find("shapes"); shapes != j.end())
            for (const auto& s : shapes->get<std::vector<nlohmann::json>>()) sprite->shapes.push_back(ReadShape(s));
        return sprite;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace engine
