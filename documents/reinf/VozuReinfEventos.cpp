#include "documents/reinf/VozuReinfEventos.h"

#include "documents/reinf/VozuReinf.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::reinf {

TGeradosCollectionItem* TGeradosCollection::New() {
  auto* item = new TGeradosCollectionItem();
  Add(item);
  return item;
}

TEventos::TEventos(TVozuReinf& AOwner) : fOwner(AOwner), fReinfEventos(std::make_unique<TReinfEventos>(AOwner)) {}

TEventos::~TEventos() = default;

void TEventos::Clear() {
  fReinfEventos->Clear();
  fGerados.Clear();
}

int TEventos::Count() const { return fReinfEventos->Count(); }

void TEventos::Gerar() { fReinfEventos->Gerar(); }
void TEventos::Assinar() { fReinfEventos->Assinar(); }
void TEventos::Validar() { fReinfEventos->Validar(); }

void TEventos::GerarXMLs() {
  Gerar();
  Assinar();
  Validar();
}

void TEventos::SaveToFiles() {
  fGerados.Clear();
  fReinfEventos->SaveToFiles();
}

// Our texts are UTF-8 already: the XML only gets its declaration put
// right.
bool TEventos::LoadFromFile(const std::string& ACaminhoArquivo, bool AArqXML) {
  vero::rtl::TStringList lista;
  lista.LoadFromFile(ACaminhoArquivo);
  const std::string texto = vero::foundation::DecodeToString(lista.Text(), true);
  if (AArqXML) return LoadFromString(vero::foundation::ConverteXMLtoUTF8(texto));
  return LoadFromIni(texto);
}

std::vector<std::string> SepararDocumentosReinf(const std::string& ATexto) {
  static constexpr std::string_view cFim = "</Reinf>";
  std::vector<std::string> pecas;
  std::string resto = ATexto;
  for (size_t p = resto.find(cFim); p != std::string::npos; p = resto.find(cFim)) {
    pecas.push_back(resto.substr(0, p + cFim.size()));
    resto = vero::rtl::Trim(resto.substr(p + cFim.size()));
  }
  return pecas;
}

bool TEventos::LoadFromString(const std::string& AXMLString) {
  bool r = false;
  for (const std::string& peca : SepararDocumentosReinf(AXMLString)) {
    r = fReinfEventos->LoadFromString(peca);
    SaveToFiles();
  }
  return r;
}

bool TEventos::LoadFromIni(const std::string& AIniString) {
  const bool r = fReinfEventos->LoadFromIni(AIniString);
  SaveToFiles();
  return r;
}

}  // namespace vero::documents::reinf
