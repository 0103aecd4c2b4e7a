/*
 * Turns a gettext Plural-Forms header into an expression tree and evaluates it to pick the plural
 * form for a number. PluralRule::parse() cuts out the two fields with field(), checks the form
 * count and hands the expression to Parser, which builds the Nodes. formFor() then walks that tree
 * with the number as n. Parsing reports its first error as text through problem; evaluation has no
 * error path, since a zero divisor and a result out of range both become 0.
 */
#include "engine/language/plural_rule.h"

#include <cctype>
#include <vector>

namespace engine {

// One operation of the tree, owning its operands. Unary operators use a, binary ones a and b, and
// Choose takes a as the test, b for true and c for false; the unused ones stay null.
struct PluralRule::Node {
  enum class Op {
    Number,
    N,
    Not,
    Neg,
    Mul,
    Div,
    Mod,
    Add,
    Sub,
    Less,
    LessEq,
    Greater,
    GreaterEq,
    Eq,
    NotEq,
    And,
    Or,
    Choose
  };
  Op op = Op::Number;
  unsigned long value = 0;
  std::unique_ptr<Node> a, b, c;

  // Arithmetic is unsigned and wraps; comparisons and logic give 0 or 1. For "n%10==1" and n = 21,
  // Mod gives 1 and so Eq gives 1.
  unsigned long eval(unsigned long n) const {
    switch (op) {
      case Op::Number:
        return value;
      case Op::N:
        return n;
      case Op::Not:
        return !a->eval(n);
      case Op::Neg:
        return 0 - a->eval(n);
      case Op::Mul:
        return a->eval(n) * b->eval(n);
      case Op::Div: {
        unsigned long d = b->eval(n);
        // Dividing by zero would be undefined behaviour, so a zero divisor gives 0 here.
        return d ? a->eval(n) / d : 0;
      }
      case Op::Mod: {
        unsigned long d = b->eval(n);
        return d ? a->eval(n) % d : 0;
      }
      case Op::Add:
        return a->eval(n) + b->eval(n);
      case Op::Sub:
        return a->eval(n) - b->eval(n);
      case Op::Less:
        return a->eval(n) < b->eval(n);
      case Op::LessEq:
        return a->eval(n) <= b->eval(n);
      case Op::Greater:
        return a->eval(n) > b->eval(n);
      case Op::GreaterEq:
        return a->eval(n) >= b->eval(n);
      case Op::Eq:
        return a->eval(n) == b->eval(n);
      case Op::NotEq:
        return a->eval(n) != b->eval(n);
      case Op::And:
        return a->eval(n) && b->eval(n);
      case Op::Or:
        return a->eval(n) || b->eval(n);
      case Op::Choose:
        return a->eval(n) ? b->eval(n) : c->eval(n);
    }
    return 0;
  }
};

namespace {

using Node = PluralRule::Node;
using Op = Node::Op;
using NodePtr = std::unique_ptr<Node>;

NodePtr make(Op op, NodePtr a = nullptr, NodePtr b = nullptr, NodePtr c = nullptr) {
  auto node = std::make_unique<Node>();
  node->op = op;
  node->a = std::move(a);
  node->b = std::move(b);
  node->c = std::move(c);
  return node;
}

// Recursive descent, one function per precedence level, lowest first. A failure leaves `error`
// set and returns null; the callers pass that up.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // The parser's entry point. Text left after a complete expression is an error, so "n 1" is
  // refused and not read as n.
  NodePtr whole() {
    NodePtr e = choose();
    skipSpace();
    if (e && at_ != text_.size()) fail("unexpected text after the expression");
    return error.empty() ? std::move(e) : nullptr;
  }

  std::string error;

 private:
  struct Binary {
    std::string_view token;
    Op op;
  };

  NodePtr choose() {
    NodePtr test = binary(0);
    if (!test || !take("?")) return test;
    NodePtr yes = choose();
    if (!yes || !expect(":")) return nullptr;
    // Recursing here groups choices to the right: in "n==1 ? 0 : n==2 ? 1 : 2" the second choice
    // becomes the no branch of the first.
    NodePtr no = choose();
    if (!no) return nullptr;
    return make(Op::Choose, std::move(test), std::move(yes), std::move(no));
  }

  // Levels of binary operators, loosest first; longer tokens before their prefixes.
  NodePtr binary(size_t level) {
    static const std::vector<std::vector<Binary>> levels = {
        {{"||", Op::Or}},
        {{"&&", Op::And}},
        {{"==", Op::Eq}, {"!=", Op::NotEq}},
        {{"<=", Op::LessEq}, {">=", Op::GreaterEq}, {"<", Op::Less}, {">", Op::Greater}},
        {{"+", Op::Add}, {"-", Op::Sub}},
        {{"*", Op::Mul}, {"/", Op::Div}, {"%", Op::Mod}},
    };
    if (level == levels.size()) return unary();
    // Operands come from the next tighter level, so "n%10==1" becomes Eq(Mod(n, 10), 1).
    NodePtr left = binary(level + 1);
    while (left) {
      const Binary* found = nullptr;
      for (const Binary& candidate : levels[level])
        if (peek(candidate.token)) {
          found = &candidate;
          break;
        }
      if (!found) break;
      take(found->token);
      NodePtr right = binary(level + 1);
      if (!right) return nullptr;
      // Folding into left groups to the left: 10-4-3 is (10-4)-3 = 3.
      left = make(found->op, std::move(left), std::move(right));
    }
    return left;
  }

  NodePtr unary() {
    if (take("!")) return wrap(Op::Not, unary());
    if (take("-")) return wrap(Op::Neg, unary());
    return primary();
  }

  NodePtr primary() {
    // Each open parenthesis holds one call of this method, so depth_ measures their nesting: 63
    // parentheses around n parse, 64 do not.
    if (++depth_ > kDeepest) return fail("nested too deeply");
    NodePtr result;
    skipSpace();
    if (take("(")) {
      result = choose();
      if (result && !expect(")")) result = nullptr;
    } else if (take("n")) {
      result = make(Op::N);
    } else if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      result = make(Op::Number);
      // Stops once value reaches 1,000,000,000; a digit left over is no operator, so the parse
      // then fails.
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) &&
             result->value < 1'000'000'000)
        result->value = result->value * 10 + static_cast<unsigned long>(text_[at_++] - '0');
    } else {
      result = fail("expected n, a number or (");
    }
    --depth_;
    return result;
  }

  static NodePtr wrap(Op op, NodePtr inner) { return inner ? make(op, std::move(inner)) : nullptr; }

  void skipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  bool peek(std::string_view token) {
    skipSpace();
    if (text_.substr(at_, token.size()) != token) return false;
    // "<" must not take the first half of "<=", nor "!" of "!=".
    if (token.size() == 1 && at_ + 1 < text_.size() && text_[at_ + 1] == '=' &&
        std::string_view("<>!=").find(token[0]) != std::string_view::npos)
      return false;
    return true;
  }
  bool take(std::string_view token) {
    if (!peek(token)) return false;
    at_ += token.size();
    return true;
  }
  bool expect(std::string_view token) {
    if (take(token)) return true;
    fail(std::string("expected ") + std::string(token));
    return false;
  }
  NodePtr fail(std::string what) {
    // Keeps the first error, the one nearest the cause. Characters are counted from 1 within the
    // expression.
    if (error.empty()) error = what + " at character " + std::to_string(at_ + 1);
    return nullptr;
  }

  static constexpr int kDeepest = 64;
  std::string_view text_;
  size_t at_ = 0;
  int depth_ = 0;
};

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  // The closing semicolon goes too, since the parser would refuse it.
  while (!s.empty() && (std::isspace(static_cast<unsigned char>(s.back())) || s.back() == ';'))
    s.remove_suffix(1);
  return s;
}

// The value after "name=" in "nplurals=3; plural=...", up to the next ';' (or the end for the last).
std::optional<std::string_view> field(std::string_view text, std::string_view name, bool toEnd) {
  // Searches on past hits inside other words: in "nplurals=2; plural=n != 1" the first "plural" is
  // at 1, right after an n, so the one at 12 is taken.
  for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    size_t after = at + name.size();
    while (after < text.size() && text[after] == ' ') ++after;
    const bool starts = at == 0 || text[at - 1] == ' ' || text[at - 1] == ';';
    if (!starts || after >= text.size() || text[after] != '=') continue;
    std::string_view rest = text.substr(after + 1);
    return trim(toEnd ? rest : rest.substr(0, rest.find(';')));
  }
  return std::nullopt;
}

}  // namespace

// The default rule, n != 1, gives form 0 for 1 and form 1 for other numbers. make() leaves the
// number at 0, so it is set in the body.
PluralRule::PluralRule() : root_(make(Op::NotEq, make(Op::N), make(Op::Number))) {
  root_->b->value = 1;
}
// Defaulted at a point where Node is complete, which destroying the tree requires.
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

std::optional<PluralRule> PluralRule::parse(std::string_view pluralForms, std::string& problem) {
  const std::optional<std::string_view> count = field(pluralForms, "nplurals", false);
  const std::optional<std::string_view> expression = field(pluralForms, "plural", true);
  if (!count || !expression) {
    problem = "no nplurals= or plural= in '" + std::string(pluralForms) + "'";
    return std::nullopt;
  }
  int forms = 0;
  for (char ch : *count) {
    // Checking before a digit is added keeps forms within int: "1009" is the largest count
    // accepted, while "1010" is refused at its last digit.
    if (!std::isdigit(static_cast<unsigned char>(ch)) || forms > 100) {
      problem = "nplurals is not a small number: '" + std::string(*count) + "'";
      return std::nullopt;
    }
    forms = forms * 10 + (ch - '0');
  }
  // An empty count also ends here, with forms still 0.
  if (forms < 1) {
    problem = "nplurals must be at least 1";
    return std::nullopt;
  }
  Parser parser(*expression);
  NodePtr root = parser.whole();
  if (!root) {
    problem = "plural expression '" + std::string(*expression) + "': " + parser.error;
    return std::nullopt;
  }
  PluralRule rule;
  rule.count_ = forms;
  rule.root_ = std::move(root);
  return rule;
}

int PluralRule::formFor(unsigned long n) const {
  const unsigned long form = root_->eval(n);
  // A form beyond the count falls back to 0: with two forms, a result of 2 gives form 0, and so
  // does a subtraction that wrapped to a huge value.
  return form < static_cast<unsigned long>(count_) ? static_cast<int>(form) : 0;
}

}  // namespace engine
