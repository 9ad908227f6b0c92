// The class amount accumulator of the older-layout business statements: six rows that sum
// amounts by class number under two totals. Each statement class owns one array, shared by all
// its objects (CACArrayOf<Statement>()); its private InitCACArray, AddCACValue and SortCACArray
// forward to that array. The array locks itself, so returns on other threads never tear it.
#pragma once

#include <mutex>

class CCACArray {
public:
    static constexpr int ROWS = 6;

    struct Row {
        double dClass = 0.0;  // the class, a whole number of 1 or more; 0.0 marks an empty row
        double dFirst = 0.0;  // amounts added with the flag true
        double dSecond = 0.0; // amounts added with the flag false
    };

    // Empties every row.
    void InitCACArray();
    // Adds the amount to the class's first total (bFirst) or second total. An amount that is
    // not above 0, or a class of 0 or less, changes nothing. A new class takes the last empty
    // row; when all six rows hold other classes the amount is dropped.
    void AddCACValue(bool bFirst, int nClass, double dAmount);
    // Used rows first, in ascending order of class; empty rows last.
    void SortCACArray();

    // Row `index` (0 to 5); an index outside that gives an empty row.
    Row GetRow(int index) const;

private:
    mutable std::mutex m_mutex;
    Row m_rows[ROWS];
};

// The one array of a statement class, alive as long as the library is loaded.
template <class Statement> CCACArray &CACArrayOf() {
    static CCACArray s_array;
    return s_array;
}
