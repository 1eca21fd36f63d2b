#pragma once

#include <unistd.h>

namespace tarnwick {

// Owns an open file, pipe or socket. A negative number, as a failed call returns it, owns nothing.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : _number(number) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return _number >= 0; }
    int number() const { return _number; }

    void Close() {
        if (_number >= 0) close(_number);
        _number = -1;
    }

private:
    int _number;
};

}  // namespace tarnwick
