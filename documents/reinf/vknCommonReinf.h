#pragma once
// The small records every EFD-Reinf event, the batch and the return readers
// share (identification of the contributor, the event, the transmitter and
// a validity period; the status and occurrence lists of the answers), and
// the base of every event collection and of the batch. Fields bear the
// names of the XML elements (and INI keys) they carry.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/vknConversaoReinf.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::reinf {

using namespace vero::documents::vknConversaoReinf;
using vero::rtl::TDateTime;

class TVozuReinf;

// ---- identification ----

struct TInscricao {
  TtpInscReinf tpInsc = TtpInscReinf::c1;
  std::string nrInsc;
};

struct TinfoComplContri {
  std::string natJur;
};

struct TideContri : TInscricao {
  // Set by the INI readers from the configured contributor kind.
  bool OrgaoPublico = false;
  TinfoComplContri infoComplContri;
};

// The ideContri group as the return readers fill it.
struct TideContrib : TInscricao {};

struct TIdeEvento {
  TprocEmiReinf procEmi = TprocEmiReinf::c0;
  std::string verProc;
};

struct TIdeEvento2 : TIdeEvento {
  TindRetifReinf indRetif = TindRetifReinf::c1;
  std::string nrRecibo;
  std::string perApur;
};

struct TIdeEvento3 : TIdeEvento {
  TindRetifReinf indRetif = TindRetifReinf::c1;
  std::string nrRecibo;
  TDateTime dtApuracao = 0;
};

// The ideEvento group of the return events.
struct TIdeEvento1 {
  std::string perApur;
};

struct TIdeTransmissor {
  std::string IdTransmissor;
};

struct TidePeriodo {
  std::string iniValid;
  std::string fimValid;
};

// ---- answers ----

// An owning list with New and a typed GetItem.
template <typename TItem>
class TListaReinf : public vero::foundation::TVozuObjectList<TItem> {
 public:
  TListaReinf() : vero::foundation::TVozuObjectList<TItem>(true) {}
  TItem* New() {
    auto* item = new TItem();
    this->Add(item);
    return item;
  }
  TItem* GetItem(int AIndex) const { return this->Items(AIndex); }
};

struct TOcorrenciasCollectionItem {
  int32_t codigo = 0;
  std::string descricao;
  uint8_t tipo = 0;
  // localizacao (REST) or localizacaoErroAviso (SOAP).
  std::string localizacao;
};
using TOcorrenciasCollection = TListaReinf<TOcorrenciasCollectionItem>;

struct TStatus {
  // cdStatus (SOAP) or cdResposta (REST).
  int32_t cdStatus = 0;
  // descRetorno (SOAP) or descResposta (REST).
  std::string descRetorno;
  TOcorrenciasCollection ocorrencias;
};

struct TregOcorrsCollectionItem {
  int32_t tpOcorr = 0;
  std::string localErroAviso;
  std::string codResp;
  std::string dscResp;
};
using TregOcorrsCollection = TListaReinf<TregOcorrsCollectionItem>;

struct TideStatus {
  std::string cdRetorno;
  std::string descRetorno;
  TregOcorrsCollection regOcorrs;
};

// ---- collections ----

// The base of every event collection and of the batch: an owning list that
// knows the component it belongs to (not owned).
class TReinfCollection {
 public:
  explicit TReinfCollection(TVozuReinf* AOwner) : fOwner(AOwner) {}
  TReinfCollection(const TReinfCollection&) = delete;
  TReinfCollection& operator=(const TReinfCollection&) = delete;
  virtual ~TReinfCollection() = default;

  TVozuReinf* Owner() const { return fOwner; }
  virtual int Count() const = 0;
  virtual void Clear() = 0;

 private:
  TVozuReinf* fOwner;
};

// A collection whose items are made with the collection's component.
template <typename TItem>
class TReinfLista : public TReinfCollection {
 public:
  using TReinfCollection::TReinfCollection;
  TItem& New() {
    fItens.push_back(std::make_unique<TItem>(Owner()));
    return *fItens.back();
  }
  TItem& GetItem(int AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }
  const TItem& GetItem(int AIndex) const { return *fItens.at(static_cast<size_t>(AIndex)); }
  TItem& Items(int AIndex) { return GetItem(AIndex); }
  int Count() const override { return static_cast<int>(fItens.size()); }
  void Clear() override { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<TItem>> fItens;
};

}  // namespace vero::documents::reinf
