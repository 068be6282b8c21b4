#pragma once

// A screen that shows an interval of draws (counted from 1) another screen may copy.
class IntervalSource {
public:
    virtual ~IntervalSource() = default;
    virtual int IntervalInf() const = 0;
    virtual int IntervalSup() const = 0;
};
