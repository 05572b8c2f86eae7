/*
 * A fixed-size grid kept in one vector, with helpers that make vectors and grids of a given size.
 */
#pragma once
#include <cstddef>
#include <vector>

namespace gamelib {

// A two-dimensional array indexed [column, row], every element value-initialised (0 or empty).
template <class T> class Array2D {
  public:
    // A default grid is 0 by 0 and holds nothing.
    Array2D() = default;
    Array2D(int columns, int rows)
        : columns_(columns), rows_(rows), items_(static_cast<std::size_t>(columns * rows)) {}
    T& operator()(int column, int row) { return items_[Index(column, row)]; }
    const T& operator()(int column, int row) const { return items_[Index(column, row)]; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

  private:
    // Column-major: a column's rows lie together, so in a 20 by 20 grid (3, 5) is item 3 * 20 + 5
    // = 65.
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(column * rows_ + row);
    }
    int columns_ = 0;
    int rows_ = 0;
    std::vector<T> items_;
};

template <class T> std::vector<T> NewArray1D(int n) {
    return std::vector<T>(static_cast<std::size_t>(n));
}
template <class T> Array2D<T> NewArrayND(int columns, int rows) {
    return Array2D<T>(columns, rows);
}

} // namespace gamelib
