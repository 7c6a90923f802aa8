#include "services/statement/VozuAPIBase.h"

#include <memory>

#include "foundation/runtime/SysUtils.h"

namespace vero::services::statement {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;

namespace {
constexpr const char* cMetodoNaoImplementado = "Método %s não implementado para Classe %s";
}

void NaoImplementado(const std::string& AMetodo, const std::string& AClasse) {
  throw EVozuAPIException(vero::rtl::Format(cMetodoNaoImplementado, {AMetodo, AClasse}));
}

double LerValor4(TVozuJSONObject& AJSon, const char* ANome) { return AJSon.GetAsCurrency(ANome).ToDouble(); }

// ---- TVozuAPISchema ----

void TVozuAPISchema::AssignSchema(const TVozuAPISchema&) { NaoImplementado("AssignSchema", ClassName()); }
void TVozuAPISchema::DoWriteToJSon(TVozuJSONObject&) { NaoImplementado("DoWriteToJSon", ClassName()); }
void TVozuAPISchema::DoReadFromJSon(TVozuJSONObject&) { NaoImplementado("DoReadFromJSon", ClassName()); }
void TVozuAPISchema::Clear() { NaoImplementado("Clear", ClassName()); }

TVozuJSONObject& TVozuAPISchema::GetJSONContext(TVozuJSONObject& AJSon) {
  if (ObjectName.empty()) return AJSon;
  if (TVozuJSONObject* membro = AJSon.GetAsJSONObject(ObjectName)) return *membro;
  // A member there under another kind is replaced, as a new empty member.
  AJSon.AddMember(ObjectName, std::make_unique<TVozuJSONObject>());
  return *AJSon.GetAsJSONObject(ObjectName);
}

void TVozuAPISchema::WriteToJSon(TVozuJSONObject& AJSon) {
  if (IsNull()) return;
  DoWriteToJSon(GetJSONContext(AJSon));
}

void TVozuAPISchema::ReadFromJSon(TVozuJSONObject& AJSon) {
  Clear();
  DoReadFromJSon(GetJSONContext(AJSon));
}

std::string TVozuAPISchema::GetAsJSON() {
  TVozuJSONObject json;
  WriteToJSon(json);
  return json.ToJSON();
}

void TVozuAPISchema::SetAsJSON(const std::string& AValue) {
  Clear();
  std::unique_ptr<TVozuJSONObject> json = TVozuJSONObject::Parse(AValue);
  ReadFromJSon(*json);
}

// ---- TVozuAPISchemaArray ----

TVozuAPISchema* TVozuAPISchemaArray::NewSchema() { NaoImplementado("NewSchema", ClassName()); }

void TVozuAPISchemaArray::AssignSchema(const TVozuAPISchemaArray& ASource) {
  Clear();
  for (int i = 0; i < ASource.Count(); ++i) NewSchema()->AssignSchema(*ASource[i]);
}

void TVozuAPISchemaArray::WriteToJSon(TVozuJSONObject& AJSon) {
  if (IsNull()) return;
  auto array = std::make_unique<TVozuJSONArray>();
  WriteToJSonArray(*array);
  AJSon.AddMember(ArrayName, std::move(array), true);
}

void TVozuAPISchemaArray::ReadFromJSon(TVozuJSONObject& AJSon) {
  Clear();
  ReadFromJSonArray(*AJSon.GetAsJSONArray(ArrayName));
}

void TVozuAPISchemaArray::WriteToJSonArray(TVozuJSONArray& AJSonArray) {
  for (int i = 0; i < Count(); ++i) AJSonArray.AddItemJSONText((*this)[i]->GetAsJSON());
}

void TVozuAPISchemaArray::ReadFromJSonArray(TVozuJSONArray& AJSonArray) {
  Clear();
  for (int i = 0; i < AJSonArray.Count(); ++i) {
    TVozuJSONObject* item = AJSonArray.ItemAsJSONObjectRef(i);
    TVozuAPISchema* novo = NewSchema();
    if (item)
      novo->ReadFromJSon(*item);
    else {
      TVozuJSONObject vazio;
      novo->ReadFromJSon(vazio);
    }
  }
}

void TVozuAPISchemaArray::SetAsJSON(const std::string& AValue) {
  Clear();
  const std::string texto = vero::rtl::Trim(AValue);
  if (!texto.empty() && texto.front() == '[' && texto.back() == ']') {
    std::unique_ptr<TVozuJSONArray> array = TVozuJSONArray::Parse(texto);
    ReadFromJSonArray(*array);
  } else {
    std::unique_ptr<TVozuJSONObject> json = TVozuJSONObject::Parse(AValue);
    ReadFromJSon(*json);
  }
}

}  // namespace vero::services::statement
