/*
 * Wraps SQLite's default VFS so that tests can make file calls fail on demand. The constructor
 * copies that VFS, replaces its open function and registers the copy as the default. Open places
 * the real file directly behind a File header and hands SQLite a method table whose entries
 * forward to it. Write and Truncate look at diskFull on each call, while readOnlyFiles matters
 * only at opening. Close every database before the instance dies, since its open files point into
 * it.
 */
#pragma once

#include <sqlite3.h>

#include <cstring>

// A small SQLite VFS over the system's that can make the disk misbehave: refuse every write as
// a full disk would, or hand out files read-only as a read-only file would (also for root, who
// can write a chmod 0444 file). It is the default VFS while an instance lives.
class FaultyVfs {
public:
    FaultyVfs() {
        base_ = sqlite3_vfs_find(nullptr);
        // The copy keeps the system's functions for whatever is not replaced below, such as
        // deleting a file or checking that it exists.
        vfs_ = *base_;
        vfs_.zName = "barnstack-faulty";
        // SQLite allocates this many bytes per open file, so it must cover the header and the real
        // file. With a 16-byte File and a base size of 120 it is 136.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        // The 1 makes it the default, so connections that name no VFS go through it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyVfs() {
        sqlite3_vfs_unregister(&vfs_);
        // Registering a VFS that is already registered does no harm; the 1 makes the system's the
        // default again.
        sqlite3_vfs_register(base_, 1);
    }
    // SQLite keeps the address of vfs_, and open files that of methods_, so the object must stay
    // where it is.
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // Can be switched while a database is open, as it is read at the moment of each write.
    bool diskFull = false;       // every write and growth fails with SQLITE_FULL
    bool readOnlyFiles = false;  // files opened from now on are read-only

private:
    struct File {
        // Must stay the first member, because Of casts between sqlite3_file and File.
        sqlite3_file base;
        FaultyVfs* owner;
        // The first byte after the header, inside the extra room that szOsFile asks for.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FaultyVfs*>(vfs->pAppData);
        File* f = Of(file);
        // Leaves pMethods null, which tells SQLite that there is nothing to close if the open
        // fails.
        std::memset(f, 0, sizeof(File));
        // Applies to main databases only; journals and WAL files keep their flags. For example
        // 0x106 (main, create, read-write) becomes 0x101 (main, read-only).
        if (self->readOnlyFiles && (flags & SQLITE_OPEN_MAIN_DB)) {
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        // Gets base_ rather than vfs, whose pAppData holds this object instead of the system's own
        // data.
        int rc = self->base_->xOpen(self->base_, name, f->real(), flags, outFlags);
        if (rc != SQLITE_OK || !f->real()->pMethods) return rc;
        f->owner = self;
        // The copy keeps iVersion, by which SQLite knows whether it may call the later entries
        // such as xShmMap and xFetch. The table is shared by the instance's files, but each call
        // is forwarded through the file's own real methods.
        self->methods_ = *f->real()->pMethods;
        self->methods_.xClose = &Close;
        self->methods_.xWrite = &Write;
        self->methods_.xTruncate = &Truncate;
        self->methods_.xRead = &Read;
        self->methods_.xSync = &Sync;
        self->methods_.xFileSize = &FileSize;
        self->methods_.xLock = &Lock;
        self->methods_.xUnlock = &Unlock;
        self->methods_.xCheckReservedLock = &CheckReservedLock;
        self->methods_.xFileControl = &FileControl;
        self->methods_.xSectorSize = &SectorSize;
        self->methods_.xDeviceCharacteristics = &DeviceCharacteristics;
        self->methods_.xShmMap = &ShmMap;
        self->methods_.xShmLock = &ShmLock;
        self->methods_.xShmBarrier = &ShmBarrier;
        self->methods_.xShmUnmap = &ShmUnmap;
        self->methods_.xFetch = &Fetch;
        self->methods_.xUnfetch = &Unfetch;
        f->base.pMethods = &self->methods_;
        return rc;
    }
    static const sqlite3_io_methods* M(sqlite3_file* f) { return Of(f)->real()->pMethods; }
    static sqlite3_file* R(sqlite3_file* f) { return Of(f)->real(); }
    static bool Full(sqlite3_file* f) { return Of(f)->owner->diskFull; }

    static int Close(sqlite3_file* f) { return M(f)->xClose(R(f)); }
    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        // The refusal comes before the real write, so the file keeps its old content.
        return Full(f) ? SQLITE_FULL : M(f)->xWrite(R(f), data, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        return Full(f) ? SQLITE_FULL : M(f)->xTruncate(R(f), size);
    }
    static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return M(f)->xRead(R(f), data, amount, offset);
    }
    static int Sync(sqlite3_file* f, int flags) { return M(f)->xSync(R(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return M(f)->xFileSize(R(f), size); }
    static int Lock(sqlite3_file* f, int level) { return M(f)->xLock(R(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return M(f)->xUnlock(R(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) { return M(f)->xCheckReservedLock(R(f), out); }
    static int FileControl(sqlite3_file* f, int op, void* arg) { return M(f)->xFileControl(R(f), op, arg); }
    static int SectorSize(sqlite3_file* f) { return M(f)->xSectorSize(R(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return M(f)->xDeviceCharacteristics(R(f)); }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return M(f)->xShmMap(R(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return M(f)->xShmLock(R(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { M(f)->xShmBarrier(R(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return M(f)->xShmUnmap(R(f), deleteFlag); }
    static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return M(f)->xFetch(R(f), offset, amount, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
        return M(f)->xUnfetch(R(f), offset, p);
    }

    sqlite3_vfs* base_;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
};
