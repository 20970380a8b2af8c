#pragma once

// Where a row added to an open profile came from: the journal records it with the row, so a row
// read from the instrument is known again by its slot when the same slot is read once more.
struct RowOrigin {
    enum class Operation { Other, Measure, Readout };
    Operation operation = Operation::Other;
    int slot = -1; // the instrument's record slot 0..99 for a readout

    static RowOrigin measure() { return {Operation::Measure, -1}; }
    static RowOrigin readout(int slot) { return {Operation::Readout, slot}; }
    bool operator==(const RowOrigin&) const = default;
};
