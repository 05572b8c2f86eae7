#pragma once
#include <list>
#include <memory>

namespace gamelib {

// A list of shared object references. Its enumerator has already moved past the element it
// returned, so the loop body may remove that element.
template <class T> class TList {
  public:
    using Ref = std::shared_ptr<T>;

    void AddLast(Ref value) { items_.push_back(std::move(value)); }
    // Unlinks the first element, from the front, that is the same object.
    void Remove(const Ref& value) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (*it == value) {
                items_.erase(it);
                return;
            }
        }
    }
    std::size_t Count() const { return items_.size(); }

    class TListEnum {
      public:
        explicit TListEnum(std::list<Ref>& items) : next_(items.begin()), end_(items.end()) {}
        bool HasNext() const { return next_ != end_; }
        // The list's own reference, valid until the element is removed: copy it to keep the
        // object longer. Handing out no copy spares two atomic count changes per element.
        const Ref& NextObject() { return *next_++; }

      private:
        typename std::list<Ref>::iterator next_;
        typename std::list<Ref>::iterator end_;
    };
    TListEnum ObjectEnumerator() { return TListEnum(items_); }

  private:
    std::list<Ref> items_;
};

template <class T> std::shared_ptr<TList<T>> CreateEmptyList() {
    return std::make_shared<TList<T>>();
}

} // namespace gamelib
