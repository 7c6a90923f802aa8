/*
 * Holds one examination event in memory as a tree: TevtMonit owns exMedOcup, which nests the
 * certificate with its exams and physician and, beside it, the monitoring physician. The event
 * class declares overrides that load the tree from INI or XML, and one writer for each XML group,
 * with evtMonit as the root. TS2220CollectionItem ties the event to the type teS2220, and
 * TS2220Collection gathers such items.
 */
#pragma once
// An occupational medical examination: its kind, the health certificate
// with its result, the exams and the examining physician, and the
// physician responsible for the medical control programme.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s2220 {

// An empty optional is "not informed": the element is left out.
class TExameCollectionItem {
 public:
  TDateTime dtExm = 0;
  std::string procRealizado;
  std::string obsProc;
  std::optional<tpOrdExame> ordExame;
  std::optional<tpIndResult> indResult;
};

// Each exam sits in its own heap object, so a reference taken from New() stays valid when later
// calls make the vector grow.
class TExameCollection {
 public:
  TExameCollectionItem &New() { return *fItens.emplace_back(std::make_unique<TExameCollectionItem>()); }
  // at() throws std::out_of_range past the end. A negative index becomes a huge size_t in the cast
  // and throws as well.
  TExameCollectionItem &GetItem(int AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }
  const TExameCollectionItem &GetItem(int AIndex) const { return *fItens.at(static_cast<size_t>(AIndex)); }
  int Count() const { return static_cast<int>(fItens.size()); }

 private:
  std::vector<std::unique_ptr<TExameCollectionItem>> fItens;
};

class TMedico {
 public:
  std::string nmMed;
  std::string cpfMed;
  std::string nisMed;
  std::string nrCRM;
  std::string ufCRM;
};

class TAso {
 public:
  TDateTime dtAso = 0;
  std::optional<tpResAso> resAso;
  TExameCollection exame;
  TMedico medico;
};

class TRespMonit {
 public:
  std::string cpfResp;
  std::string nmResp;
  std::string nrCRM;
  std::string ufCRM;
};

class TexMedOcup {
 public:
  // The kind is not optional: an event whose kind was not set cannot be told from one set to
  // teoAdmissional.
  tpTpExameOcup tpExameOcup = tpTpExameOcup::teoAdmissional;
  TAso aso;
  TRespMonit respMonit;
};

class TevtMonit : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeVinculo ideVinculo;
  TexMedOcup exMedOcup;

  bool LerXML() override;

  void GerarExMedOcup(TGruposeSocial &AGrupos);
  void GerarAso(TGruposeSocial &AGrupos);
  void GerarExame(TGruposeSocial &AGrupos);
  void GerarMedico(TGruposeSocial &AGrupos);
  void GerarRespMonit(TGruposeSocial &AGrupos);
  bool RespMonitInformado() const;

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtMonit"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2220CollectionItem : public TeSocialItemUnidade<TevtMonit, TTipoEvento::teS2220> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TevtMonit &EvtMonit() { return EventoTipado(); }
};

class TS2220Collection : public TeSocialColecaoUnidade<TS2220CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2220
