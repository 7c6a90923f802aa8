#include "foundation/base/VozuInformacoes.h"

#include <cmath>

#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::foundation {

using namespace vero::rtl;

int TVozuInformacao::AsInteger() const { return StrToIntDef(Trim(fAsString), 0); }

double TVozuInformacao::AsFloat() const {
  std::string digits = Trim(fAsString);
  digits = StringReplace(digits, ",", "", rfReplaceAll);
  digits = StringReplace(digits, ".", "", rfReplaceAll);
  return StrToFloatDef(digits, 0) / std::pow(10.0, Decimais);
}

TVozuInformacao* TVozuInformacoes::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError(Format("List index (%d) out of bounds", {index}));
  return fItems[static_cast<size_t>(index)].get();
}

void TVozuInformacoes::Delete(int index) {
  Items(index);
  fItems.erase(fItems.begin() + index);
}

TVozuInformacao* TVozuInformacoes::FindCampo(const std::string& nome) const {
  for (const auto& item : fItems)
    if (AnsiSameText(item->Nome, nome)) return item.get();
  return nullptr;
}

TVozuInformacao* TVozuInformacoes::GetCampo(const std::string& nome) const {
  TVozuInformacao* item = FindCampo(nome);
  if (!item) throw Exception(Format("Campo \"%s\" não encontrado.", {nome}));
  return item;
}

TVozuInformacao* TVozuInformacoes::NovoCampo() {
  fItems.push_back(std::make_unique<TVozuInformacao>());
  return fItems.back().get();
}

TVozuInformacao* TVozuInformacoes::AddCampo(const std::string& nome, const std::string& valor) {
  TVozuInformacao* item = FindCampo(nome);
  if (!item) {
    item = NovoCampo();
    item->Nome = nome;
  }
  item->SetAsString(valor);
  return item;
}

void TVozuInformacoes::SaveToFile(const std::string& fileName) const {
  TStringList lines;
  for (const auto& item : fItems) lines.SetValues(item->Nome, item->AsString());
  lines.SaveToFile(fileName);
}

void TVozuInformacoes::LoadFromFile(const std::string& fileName) {
  Clear();
  TStringList lines;
  lines.LoadFromFile(fileName);
  for (int i = 0; i < lines.Count(); ++i) AddCampo(lines.Names(i), lines.ValueFromIndex(i));
}

}  // namespace vero::foundation
