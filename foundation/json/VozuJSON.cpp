#include "foundation/json/VozuJSON.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::foundation {

using namespace vero::rtl;
using json = nlohmann::ordered_json;

namespace {

// Built once: the settings carry some forty strings, and every float
// written or read as text would otherwise build them again.
const TFormatSettings& Invariante() {
  static const TFormatSettings fs = TFormatSettings::Invariant();
  return fs;
}

// A string quoted as the library's serialiser quotes it; plain printable
// ASCII needs no escape, anything else goes through the serialiser.
void WriteString(std::string_view s, std::string& out) {
  for (const unsigned char c : s) {
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
      out += json(std::string(s)).dump(-1, ' ', false, json::error_handler_t::replace);
      return;
    }
  }
  out += '"';
  out += s;
  out += '"';
}

void WriteFloat(double d, std::string& out) {
  if (std::isfinite(d)) out += FloatToStr(d, Invariante());
  else out += "null";  // JSON has no spelling for NaN or infinity
}

// Writes a value compactly; floats in the run time's general form with '.'.
void Write(const json& v, std::string& out) {
  switch (v.type()) {
    case json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [k, item] : v.items()) {
        if (!first) out += ',';
        first = false;
        WriteString(k, out);
        out += ':';
        Write(item, out);
      }
      out += '}';
      break;
    }
    case json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& item : v) {
        if (!first) out += ',';
        first = false;
        Write(item, out);
      }
      out += ']';
      break;
    }
    case json::value_t::number_float: WriteFloat(v.get<double>(), out); break;
    case json::value_t::string: WriteString(v.get_ref<const std::string&>(), out); break;
    default: out += v.dump(-1, ' ', false, json::error_handler_t::replace);
  }
}

std::string Dump(const json& v) {
  std::string out;
  Write(v, out);
  return out;
}

json ParseJSONText(std::string_view text, json::value_t expected) {
  json v;
  try {
    v = json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    throw EJSONException(e.what());
  }
  if (v.type() != expected) {
    throw EConvertError(expected == json::value_t::object ? "Invalid type cast: JSON text is not an object"
                                                          : "Invalid type cast: JSON text is not an array");
  }
  return v;
}

json ParseObject(std::string_view text) {
  if (text.empty()) return json::object();
  return ParseJSONText(text, json::value_t::object);
}

json ParseArray(std::string_view text) {
  if (text.empty()) return json::array();
  return ParseJSONText(text, json::value_t::array);
}

// Reading one value; a missing (null pointer) or null value gives the empty one.
struct TVozuJSONValueAs {
  static std::string AsString(const json* v) {
    if (!v || v->is_null()) return {};
    switch (v->type()) {
      case json::value_t::string: return v->get<std::string>();
      case json::value_t::boolean: return BoolToStr(v->get<bool>(), true);
      case json::value_t::number_float: return FloatToStr(v->get<double>(), Invariante());
      case json::value_t::number_integer: return IntToStr(v->get<int64_t>());
      case json::value_t::number_unsigned: return std::to_string(v->get<uint64_t>());
      default: return Dump(*v);
    }
  }
  static double AsFloat(const json* v) {
    if (!v || v->is_null()) return 0;
    if (v->is_number()) return v->get<double>();
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (v->is_string()) {
      const auto& s = v->get_ref<const std::string&>();
      double d;
      if (TryStrToFloat(s, d, Invariante())) return d;
      return StrToFloat(s);
    }
    throw EConvertError("Invalid type cast: JSON value is not a number");
  }
  static int64_t AsInt64(const json* v) {
    if (!v || v->is_null()) return 0;
    if (v->is_number_integer()) return v->get<int64_t>();
    if (v->is_number_float()) return static_cast<int64_t>(std::nearbyint(v->get<double>()));  // ties to even
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (v->is_string()) return StrToInt64(v->get_ref<const std::string&>());
    throw EConvertError("Invalid type cast: JSON value is not a number");
  }
  static int32_t AsInteger(const json* v) {
    if (v && v->is_string()) return StrToInt(v->get_ref<const std::string&>());
    return static_cast<int32_t>(AsInt64(v));
  }
  static bool AsBoolean(const json* v) {
    if (!v || v->is_null()) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() != 0;
    if (v->is_string()) return StrToBool(v->get_ref<const std::string&>());
    throw EConvertError("Invalid type cast: JSON value is not a Boolean");
  }
  static Currency AsCurrency(const json* v) {
    double scaled = AsFloat(v) * 10000.0;
    return Currency::FromRaw(static_cast<int64_t>(std::nearbyint(scaled)));
  }
  static TDateTime AsISODateTime(const json* v) {
    std::string s = AsString(v);
    return s.empty() ? 0 : TextoISOParaDataHora(s);
  }
  static TDateTime AsISODate(const json* v) {
    std::string s = AsString(v);
    return s.empty() ? 0 : TextoParaDataFormato(s, "yyyy-MM-dd");
  }
  static TDateTime AsDate(const json* v) {
    std::string s = AsString(v);
    return s.empty() ? 0 : TextoParaDataFormato(s, "DD-MM-YYYY");
  }
};

}  // namespace

// The document value a wrapper stands on: its own value, or a member of the
// object its parent wrapper stands on, found again by name on every use.
// Member values move around in memory as their container grows, so no
// pointer into the parent is kept between calls.
template <typename Self, json::value_t Kind>
struct WrapperNode {
  std::unique_ptr<json> owned;
  TVozuJSONObject::Impl* parent = nullptr;
  std::string key;
  // Or an item of the array its parent wrapper stands on, by position.
  TVozuJSONArray::Impl* parentArray = nullptr;
  size_t index = 0;
  std::vector<std::unique_ptr<TVozuJSON>> children;

  json& Node() const;
  static std::unique_ptr<Self> Owning(json value) {
    auto impl = std::make_unique<Self>();
    impl->owned = std::make_unique<json>(std::move(value));
    return impl;
  }
  static std::unique_ptr<Self> Member(TVozuJSONObject::Impl* parentNode, std::string_view name) {
    auto impl = std::make_unique<Self>();
    impl->parent = parentNode;
    impl->key = std::string(name);
    return impl;
  }
  ~WrapperNode() {
    // Children last added go first.
    while (!children.empty()) children.pop_back();
  }
};

struct TVozuJSONObject::Impl : WrapperNode<TVozuJSONObject::Impl, json::value_t::object> {
  json* Find(std::string_view name) const {
    json& n = Node();
    auto it = n.find(name);
    return it == n.end() ? nullptr : &*it;
  }
  void Set(std::string_view name, json value) { Node()[std::string(name)] = std::move(value); }
};

struct TVozuJSONArray::Impl : WrapperNode<TVozuJSONArray::Impl, json::value_t::array> {};

template <typename Self, json::value_t Kind>
json& WrapperNode<Self, Kind>::Node() const {
  if (owned) return *owned;
  if (parentArray) {
    json& a = parentArray->Node();
    if (index >= a.size() || a[index].type() != Kind)
      throw EJSONException("JSON item " + std::to_string(index) + " is no longer " +
                           (Kind == json::value_t::object ? "an object" : "an array"));
    return a[index];
  }
  json& p = parent->Node();
  auto it = p.find(key);
  if (it == p.end() || it->type() != Kind)
    throw EJSONException("JSON member \"" + key + "\" is no longer " +
                         (Kind == json::value_t::object ? "an object" : "an array"));
  return *it;
}

void EscreverTextoJSON(std::string& out, std::string_view AValue) { WriteString(AValue, out); }
void EscreverNumeroJSON(std::string& out, double AValue) { WriteFloat(AValue, out); }

// ---- TVozuJSONObject ----

TVozuJSONObject::TVozuJSONObject() : impl_(Impl::Owning(json::object())) {}
TVozuJSONObject::TVozuJSONObject(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TVozuJSONObject::~TVozuJSONObject() = default;

std::unique_ptr<TVozuJSONObject> TVozuJSONObject::Parse(std::string_view AJSON) {
  return std::unique_ptr<TVozuJSONObject>(new TVozuJSONObject(Impl::Owning(ParseObject(AJSON))));
}

std::string TVozuJSONObject::ToJSON() const {
    std::string out = "{";
  bool first = true;
  for (const auto& [k, v] : impl_->Node().items()) {
    if (!first) out += ',';
    first = false;
    WriteString(k, out);
    out += ':';
    Write(v, out);
  }
  return out + "}";
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, bool AValue) {
  impl_->Set(AName, AValue);
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, double AValue, bool ForceZero) {
  if (AValue != 0 || std::isnan(AValue) || ForceZero) impl_->Set(AName, AValue);
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, int32_t AValue, bool ForceZero) {
  if (AValue != 0 || ForceZero) impl_->Set(AName, AValue);
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, int64_t AValue, bool ForceZero) {
  if (AValue != 0 || ForceZero) impl_->Set(AName, AValue);
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, std::string_view AValue, bool ForceEmpty) {
  if (!AValue.empty() || ForceEmpty) impl_->Set(AName, std::string(AValue));
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMemberISODate(std::string_view AName, TDateTime AValue, bool ForceEmpty) {
  std::string text = AValue > 0 ? FormatDateTime("yyyy-MM-dd", AValue) : std::string();
  return AddMember(AName, std::string_view(text), ForceEmpty);
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, std::unique_ptr<TVozuJSONArray>&& AValue,
                                            bool ForceEmpty) {
  if (!AValue) return *this;
  if (AValue->Count() > 0 || ForceEmpty) {
    impl_->Set(AName, ParseArray(AValue->ToJSON()));
    impl_->children.push_back(std::move(AValue));
  }
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMember(std::string_view AName, std::unique_ptr<TVozuJSONObject>&& AValue) {
  if (!AValue) return *this;
  impl_->Set(AName, ParseObject(AValue->ToJSON()));
  impl_->children.push_back(std::move(AValue));
  return *this;
}

TVozuJSONObject& TVozuJSONObject::AddMemberJSONText(std::string_view AName, std::string_view AValue) {
  json temp = ParseObject(AValue);
  if (!AValue.empty()) {
    auto it = temp.find(std::string(AName));
    if (it == temp.end()) throw EJSONException("Unknown object member: \"" + std::string(AName) + "\"");
    if (!it->is_object()) throw EConvertError("Invalid type cast: member \"" + std::string(AName) + "\" is not an object");
    impl_->Set(AName, *it);
  } else if (!impl_->Find(AName)) {
    impl_->Set(AName, json::object());
  }
  return *this;
}

bool TVozuJSONObject::IsNull(std::string_view AName) const {
  json* v = impl_->Find(AName);
  return !v || v->is_null();
}

bool TVozuJSONObject::IsJSONArray(std::string_view AName) const {
  json* v = impl_->Find(AName);
  return v && v->is_array();
}

bool TVozuJSONObject::IsJSONObject(std::string_view AName) const {
  json* v = impl_->Find(AName);
  return v && v->is_object();
}

std::string TVozuJSONObject::GetAsString(std::string_view AName) const { return TVozuJSONValueAs::AsString(impl_->Find(AName)); }
bool TVozuJSONObject::GetAsBoolean(std::string_view AName) const { return TVozuJSONValueAs::AsBoolean(impl_->Find(AName)); }
int32_t TVozuJSONObject::GetAsInteger(std::string_view AName) const { return TVozuJSONValueAs::AsInteger(impl_->Find(AName)); }
int64_t TVozuJSONObject::GetAsInt64(std::string_view AName) const { return TVozuJSONValueAs::AsInt64(impl_->Find(AName)); }
double TVozuJSONObject::GetAsFloat(std::string_view AName) const { return TVozuJSONValueAs::AsFloat(impl_->Find(AName)); }
Currency TVozuJSONObject::GetAsCurrency(std::string_view AName) const { return TVozuJSONValueAs::AsCurrency(impl_->Find(AName)); }
TDateTime TVozuJSONObject::GetAsISODateTime(std::string_view AName) const {
  return TVozuJSONValueAs::AsISODateTime(impl_->Find(AName));
}
TDateTime TVozuJSONObject::GetAsISODate(std::string_view AName) const { return TVozuJSONValueAs::AsISODate(impl_->Find(AName)); }
TDateTime TVozuJSONObject::GetAsDate(std::string_view AName) const { return TVozuJSONValueAs::AsDate(impl_->Find(AName)); }

TVozuJSONObject& TVozuJSONObject::ReadValue(std::string_view AName, bool& AValue) {
  AValue = GetAsBoolean(AName);
  return *this;
}
TVozuJSONObject& TVozuJSONObject::ReadValue(std::string_view AName, double& AValue) {
  AValue = GetAsFloat(AName);
  return *this;
}
TVozuJSONObject& TVozuJSONObject::ReadValue(std::string_view AName, int32_t& AValue) {
  AValue = GetAsInteger(AName);
  return *this;
}
TVozuJSONObject& TVozuJSONObject::ReadValue(std::string_view AName, int64_t& AValue) {
  AValue = GetAsInt64(AName);
  return *this;
}
TVozuJSONObject& TVozuJSONObject::ReadValue(std::string_view AName, Currency& AValue) {
  AValue = GetAsCurrency(AName);
  return *this;
}
TVozuJSONObject& TVozuJSONObject::ReadValue(std::string_view AName, std::string& AValue) {
  AValue = GetAsString(AName);
  return *this;
}

TVozuJSONArray* TVozuJSONObject::GetAsJSONArray(std::string_view AName) {
  json* v = impl_->Find(AName);
  std::unique_ptr<TVozuJSONArray> wrapper;
  if (v && v->is_array())
    wrapper.reset(new TVozuJSONArray(TVozuJSONArray::Impl::Member(impl_.get(), AName)));
  else
    wrapper = std::make_unique<TVozuJSONArray>();
  TVozuJSONArray* raw = wrapper.get();
  impl_->children.push_back(std::move(wrapper));
  return raw;
}

TVozuJSONObject* TVozuJSONObject::GetAsJSONObject(std::string_view AName) {
  json* v = impl_->Find(AName);
  if (!v || !v->is_object()) return nullptr;
  std::unique_ptr<TVozuJSONObject> wrapper(new TVozuJSONObject(Impl::Member(impl_.get(), AName)));
  TVozuJSONObject* raw = wrapper.get();
  impl_->children.push_back(std::move(wrapper));
  return raw;
}

// ---- TVozuJSONArray ----

TVozuJSONArray::TVozuJSONArray() : impl_(Impl::Owning(json::array())) {}
TVozuJSONArray::TVozuJSONArray(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TVozuJSONArray::~TVozuJSONArray() = default;

std::unique_ptr<TVozuJSONArray> TVozuJSONArray::Parse(std::string_view AJSON) {
  return std::unique_ptr<TVozuJSONArray>(new TVozuJSONArray(Impl::Owning(ParseArray(AJSON))));
}

std::string TVozuJSONArray::ToJSON() const {
  std::string out = "[";
  bool first = true;
  for (const auto& v : impl_->Node()) {
    if (!first) out += ',';
    first = false;
    Write(v, out);
  }
  return out + "]";
}

TVozuJSONArray& TVozuJSONArray::AddItem(std::string_view AValue) {
  impl_->Node().push_back(std::string(AValue));
  return *this;
}

TVozuJSONArray& TVozuJSONArray::AddItemJSONObject(std::unique_ptr<TVozuJSONObject>&& AValue) {
  if (!AValue) return *this;
  impl_->Node().push_back(ParseObject(AValue->ToJSON()));
  impl_->children.push_back(std::move(AValue));
  return *this;
}

TVozuJSONArray& TVozuJSONArray::AddItemJSONText(std::string_view AValue) {
  impl_->Node().push_back(ParseObject(AValue));
  return *this;
}

int TVozuJSONArray::Count() const { return static_cast<int>(impl_->Node().size()); }

namespace {

[[noreturn]] void IndexError(int index) {
  throw EListError("List index (" + std::to_string(index) + ") out of bounds");
}

}  // namespace

std::string TVozuJSONArray::GetItems(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) IndexError(AIndex);
  return TVozuJSONValueAs::AsString(&impl_->Node()[static_cast<size_t>(AIndex)]);
}

TVozuJSONObject* TVozuJSONArray::ItemAsJSONObject(int AIndex) {
  if (AIndex < 0 || AIndex >= Count()) IndexError(AIndex);
  const json& item = impl_->Node()[static_cast<size_t>(AIndex)];
  // An object is copied as it stands; anything else goes through the text
  // reader, which says what it is not.
  json copy = item.is_object() ? item : ParseObject(Dump(item));
  std::unique_ptr<TVozuJSONObject> wrapper(new TVozuJSONObject(TVozuJSONObject::Impl::Owning(std::move(copy))));
  TVozuJSONObject* raw = wrapper.get();
  impl_->children.push_back(std::move(wrapper));
  return raw;
}

TVozuJSONObject* TVozuJSONArray::ItemAsJSONObjectRef(int AIndex) {
  if (AIndex < 0 || AIndex >= Count()) IndexError(AIndex);
  if (!impl_->Node()[static_cast<size_t>(AIndex)].is_object()) return ItemAsJSONObject(AIndex);
  auto impl = std::make_unique<TVozuJSONObject::Impl>();
  impl->parentArray = impl_.get();
  impl->index = static_cast<size_t>(AIndex);
  std::unique_ptr<TVozuJSONObject> wrapper(new TVozuJSONObject(std::move(impl)));
  TVozuJSONObject* raw = wrapper.get();
  impl_->children.push_back(std::move(wrapper));
  return raw;
}

}  // namespace vero::foundation
