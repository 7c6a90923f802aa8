#pragma once
// The component's event list: the container of the events and the record
// of the files the last save wrote, with the whole-list operations the
// commands call (generate, sign, validate, save, load from files and texts).

#include <memory>
#include <string>

#include "documents/core/vknConversaoReinf.h"
#include "documents/reinf/vknEventosReinf.h"
#include "foundation/base/VozuObjectList.h"

namespace vero::documents::reinf {

class TVozuReinf;

struct TGeradosCollectionItem {
  TTipoEventoReinf TipoEvento = TTipoEventoReinf::teR1000;
  // Folder and name, without ".xml".
  std::string PathNome;
  std::string XML;
  // The digits of the event's Id.
  std::string idEvento;
};

class TGeradosCollection : public vero::foundation::TVozuObjectList<TGeradosCollectionItem> {
 public:
  TGeradosCollection() : TVozuObjectList(true) {}
  TGeradosCollectionItem* New();
  TGeradosCollectionItem* GetItem(int AIndex) const { return (*this)[AIndex]; }
};

class TEventos {
 public:
  explicit TEventos(TVozuReinf& AOwner);
  ~TEventos();
  TEventos(const TEventos&) = delete;
  TEventos& operator=(const TEventos&) = delete;

  TReinfEventos& ReinfEventos() { return *fReinfEventos; }
  const TReinfEventos& ReinfEventos() const { return *fReinfEventos; }
  TGeradosCollection& Gerados() { return fGerados; }
  const TGeradosCollection& Gerados() const { return fGerados; }

  void Clear();
  int Count() const;
  void Gerar();
  void Assinar();
  void Validar();
  // Gerar, Assinar and Validar, in this order.
  void GerarXMLs();
  // Gerados emptied, then one entry per event saved.
  void SaveToFiles();
  // The whole file as an event XML (AArqXML) or INI text; a missing file
  // raises the text list's reading error.
  bool LoadFromFile(const std::string& ACaminhoArquivo, bool AArqXML = true);
  bool LoadFromIniFile(const std::string& ACaminhoArquivo) { return LoadFromFile(ACaminhoArquivo, false); }
  // Every document of the text up to its "</Reinf>", loaded and saved one
  // by one; text after the last one is left alone.
  bool LoadFromString(const std::string& AXMLString);
  // The event of the INI text, then the files saved.
  bool LoadFromIni(const std::string& AIniString);

 private:
  TVozuReinf& fOwner;
  std::unique_ptr<TReinfEventos> fReinfEventos;
  TGeradosCollection fGerados;
};

// The pieces of a text each up to and including a "</Reinf>"; the rest is
// trimmed of blanks and control characters at both ends before the next
// piece is cut. Text after the last one is dropped.
std::vector<std::string> SepararDocumentosReinf(const std::string& ATexto);

}  // namespace vero::documents::reinf
