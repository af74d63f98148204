// The LZSS compressor and expander (Storer-Szymanski, break-even length 1).
//
// The compressor keeps the strings that start at each window position in an
// ordered binary tree (node = window position; the root is the extra node
// LZSS_WINDOW_SIZE, whose larger child is the tree's top). Every new
// position walks down the tree comparing up to 17 bytes, remembers the
// longest match (a later node with an equally long match replaces the
// earlier one) and is inserted where the walk ends; a full 17-byte match
// puts the new node in the old one's place. Before a byte enters the window
// the string that starts where it lands is deleted from the tree.
//
// The window and the tree are one run's state; both are rebuilt for every
// file compressed.
#include "run/lzss.h"

#include <array>

namespace {

constexpr int TREE_ROOT = LZSS_WINDOW_SIZE;
constexpr int UNUSED = 0;

int mod_window(int a) { return a & (LZSS_WINDOW_SIZE - 1); }

struct TreeNode {
  int parent;
  int smaller_child;
  int larger_child;
};

struct Lzss {
  std::array<uint8_t, LZSS_WINDOW_SIZE> window{};
  std::array<TreeNode, LZSS_WINDOW_SIZE + 1> tree{};

  void init_tree(int r) {
    tree[TREE_ROOT].larger_child = r;
    tree[r] = {TREE_ROOT, UNUSED, UNUSED};
  }

  // old_node has one child, new_node, which takes its place.
  void contract_node(int old_node, int new_node) {
    int parent = tree[old_node].parent;
    tree[new_node].parent = parent;
    if (tree[parent].larger_child == old_node)
      tree[parent].larger_child = new_node;
    else
      tree[parent].smaller_child = new_node;
    tree[old_node].parent = UNUSED;
  }

  // new_node (not in the tree) takes old_node's place.
  void replace_node(int old_node, int new_node) {
    int parent = tree[old_node].parent;
    if (tree[parent].smaller_child == old_node)
      tree[parent].smaller_child = new_node;
    else
      tree[parent].larger_child = new_node;
    tree[new_node] = tree[old_node];
    tree[tree[new_node].smaller_child].parent = new_node;
    tree[tree[new_node].larger_child].parent = new_node;
    tree[old_node].parent = UNUSED;
  }

  // The largest node below node's smaller child.
  int find_next_node(int node) const {
    int next = tree[node].smaller_child;
    while (tree[next].larger_child != UNUSED) next = tree[next].larger_child;
    return next;
  }

  void delete_string(int p) {
    if (tree[p].parent == UNUSED) return;
    if (tree[p].larger_child == UNUSED) {
      contract_node(p, tree[p].smaller_child);
    } else if (tree[p].smaller_child == UNUSED) {
      contract_node(p, tree[p].larger_child);
    } else {
      int replacement = find_next_node(p);
      delete_string(replacement);
      replace_node(p, replacement);
    }
  }

  // Inserts the string at new_node; the length of the longest match found,
  // its position in *match_position.
  int add_string(int new_node, int* match_position) {
    if (new_node == static_cast<int>(LZSS_END_OF_STREAM)) return 0;
    int test_node = tree[TREE_ROOT].larger_child;
    int match_length = 0;
    for (;;) {
      int i = 0, delta = 0;
      for (; i < LZSS_LOOK_AHEAD; ++i) {
        delta = window[mod_window(new_node + i)] - window[mod_window(test_node + i)];
        if (delta != 0) break;
      }
      if (i >= match_length) {
        match_length = i;
        *match_position = test_node;
        if (match_length >= LZSS_LOOK_AHEAD) {
          replace_node(test_node, new_node);
          return match_length;
        }
      }
      int* child = delta >= 0 ? &tree[test_node].larger_child : &tree[test_node].smaller_child;
      if (*child == UNUSED) {
        *child = new_node;
        tree[new_node] = {test_node, UNUSED, UNUSED};
        return match_length;
      }
      test_node = *child;
    }
  }
};

}  // namespace

void lzss_compress(FILE* input, BitFile* output) {
  auto* z = new Lzss;
  int current = 1;
  int look_ahead = 0;
  for (int c; look_ahead < LZSS_LOOK_AHEAD && (c = std::getc(input)) != EOF; ++look_ahead)
    z->window[current + look_ahead] = static_cast<uint8_t>(c);
  z->init_tree(current);
  int match_length = 0, match_position = 0;
  while (look_ahead > 0) {
    if (match_length > look_ahead) match_length = look_ahead;
    int replace_count;
    if (match_length <= LZSS_BREAK_EVEN) {
      replace_count = 1;
      OutputBit(output, 1);
      OutputBits(output, z->window[current], 8);
    } else {
      OutputBit(output, 0);
      OutputBits(output, static_cast<uint32_t>(match_position), LZSS_INDEX_BITS);
      OutputBits(output, static_cast<uint32_t>(match_length - (LZSS_BREAK_EVEN + 1)), LZSS_LENGTH_BITS);
      replace_count = match_length;
    }
    for (int i = 0; i < replace_count; ++i) {
      int incoming = mod_window(current + LZSS_LOOK_AHEAD);
      z->delete_string(incoming);
      int c = std::getc(input);
      if (c == EOF)
        --look_ahead;
      else
        z->window[incoming] = static_cast<uint8_t>(c);
      current = mod_window(current + 1);
      if (look_ahead) match_length = z->add_string(current, &match_position);
    }
  }
  OutputBit(output, 0);
  OutputBits(output, LZSS_END_OF_STREAM, LZSS_INDEX_BITS);
  delete z;
}

void lzss_expand(BitFile* input, FILE* output) {
  auto* window = new std::array<uint8_t, LZSS_WINDOW_SIZE>{};
  int current = 1;
  while (!input->at_end) {
    if (InputBit(input)) {
      int c = static_cast<int>(InputBits(input, 8));
      if (input->at_end) break;
      std::putc(c, output);
      (*window)[current] = static_cast<uint8_t>(c);
      current = mod_window(current + 1);
      continue;
    }
    int position = static_cast<int>(InputBits(input, LZSS_INDEX_BITS));
    if (position == static_cast<int>(LZSS_END_OF_STREAM) || input->at_end) break;
    int length = static_cast<int>(InputBits(input, LZSS_LENGTH_BITS)) + LZSS_BREAK_EVEN;
    if (input->at_end) break;
    for (int i = 0; i <= length; ++i) {
      uint8_t c = (*window)[mod_window(position + i)];
      std::putc(c, output);
      (*window)[current] = c;
      current = mod_window(current + 1);
    }
  }
  delete window;
}
