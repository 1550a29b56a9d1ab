#pragma once
// A node's children: a vector that also keeps free room at its front, so taking children off in the
// order they came (or putting one before the first) moves nothing, and any other removal moves the
// shorter side. It reads as a plain sequence and converts to a vector where a copy is wanted.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

class Node;

class ChildList {
public:
    using value_type = Node *;
    using iterator = Node **;
    using const_iterator = Node *const *;
    using size_type = size_t;

    iterator begin() { return items_.data() + head_; }
    iterator end() { return items_.data() + items_.size(); }
    const_iterator begin() const { return items_.data() + head_; }
    const_iterator end() const { return items_.data() + items_.size(); }
    size_t size() const { return items_.size() - head_; }
    bool empty() const { return items_.size() == head_; }
    Node *operator[](size_t index) const { return items_[head_ + index]; }
    Node *front() const { return items_[head_]; }
    Node *back() const { return items_.back(); }
    operator std::vector<Node *>() const { return std::vector<Node *>(begin(), end()); }

    iterator insert(const_iterator where, Node *node) {
        const size_t index = static_cast<size_t>(where - begin());
        if (head_ > 0 && index <= size() / 2) {
            --head_;
            std::move(begin() + 1, begin() + 1 + index, begin());
            items_[head_ + index] = node;
            return begin() + index;
        }
        // About to grow: the room at the front goes first.
        if (head_ > 0 && items_.size() == items_.capacity()) compact();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(head_ + index), node);
        return begin() + index;
    }

    iterator erase(const_iterator where) {
        const size_t index = static_cast<size_t>(where - begin());
        if (index < size() / 2 || index == 0) {
            std::move_backward(begin(), begin() + index, begin() + index + 1);
            items_[head_] = nullptr;
            ++head_;
            if (head_ == items_.size()) clear();
            return begin() + index;
        }
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(head_ + index));
        return begin() + index;
    }

    iterator erase(const_iterator first, const_iterator last) {
        const size_t from = static_cast<size_t>(first - begin());
        const size_t to = static_cast<size_t>(last - begin());
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(head_ + from),
                     items_.begin() + static_cast<std::ptrdiff_t>(head_ + to));
        if (head_ == items_.size()) clear();
        return begin() + from;
    }

    void clear() {
        items_.clear();
        head_ = 0;
    }
    void swap(ChildList &other) {
        items_.swap(other.items_);
        std::swap(head_, other.head_);
    }

private:
    void compact() {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }

    std::vector<Node *> items_;
    size_t head_ = 0;  // unused slots before the first child
};

}  // namespace engine
