/*
 * Holds the establishment event as a tree of data objects and connects it to the shared
 * table-event base. TEvtTabEstab owns one TInfoEstab; its protected overrides pass writing on to
 * GerarIdeEstab and GerarDadosEstab, while two more overrides load the same tree from an INI file.
 * Parts declared with VERO_ESOCIAL_PARTE are reached by calling an accessor, whereas plain members
 * exist as soon as their owner does. The list item wraps one event and shows it both by its own
 * type and as a general event.
 */
#pragma once
// The employer's establishments, each by its registration and validity:
// main activity, accident-risk rates, and the apprentice and disability
// data.

#include <string>

#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloFolha.h"

namespace vero::documents::esocial::s1005 {

struct TIdeEstab {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  std::string iniValid;
  std::string fimValid;
};

struct TinfoCaepf {
  tpTpCaepf tpCaepf = tpTpCaepf::tcNenhum;
};

struct TInfoObra {
  tpIndSubstPatrObra indSubstPatrObra = tpIndSubstPatrObra::ispoNenhum;
};

struct TInfoEntEducCollectionItem {
  std::string nrInsc;
};

class TInfoEntEducCollection : public TListaeSocial<TInfoEntEducCollectionItem> {
 public:
  TInfoEntEducCollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

struct TInfoApr {
  std::string nrProcJud;
  TInfoEntEducCollection infoEntEduc;
};

struct TInfoPCD {
  std::string nrProcJud;
};

class TInfoTrab {
 public:
  VERO_ESOCIAL_PARTE(TInfoApr, infoApr)
  VERO_ESOCIAL_PARTE(TInfoPCD, infoPCD)
};

// The rates in aliqGilrat and the infoTrab block are plain members, so they are present from
// construction. infoCaepf() and infoObra() are accessor calls and need the parentheses.
class TDadosEstab {
 public:
  std::string cnaePrep;
  std::string cnpjResp;
  TAliqGilRat aliqGilrat;
  VERO_ESOCIAL_PARTE(TinfoCaepf, infoCaepf)
  VERO_ESOCIAL_PARTE(TInfoObra, infoObra)
  TInfoTrab infoTrab;
};

class TInfoEstab {
 public:
  TIdeEstab ideEstab;
  VERO_ESOCIAL_PARTE(TDadosEstab, dadosEstab)
  VERO_ESOCIAL_PARTE(TIdePeriodo, novaValidade)
};

class TEvtTabEstab : public TeSocialEventoTabela {
 public:
  using TeSocialEventoTabela::TeSocialEventoTabela;

  TInfoEstab infoEstab;

  void GerarIdeEstab(TGruposeSocial& AGrupos);
  void GerarDadosEstab(TGruposeSocial& AGrupos);
  void GerarInfoCaepf(TGruposeSocial& AGrupos);
  void GerarInfoObra(TGruposeSocial& AGrupos);
  void GerarInfoTrab(TGruposeSocial& AGrupos);
  void GerarInfoApr(TGruposeSocial& AGrupos);
  void GerarInfoEntEduc(TGruposeSocial& AGrupos);
  void GerarInfoPCD(TGruposeSocial& AGrupos);

 protected:
  TQuadroTabela Quadro() const override { return {"evtTabEstab", "infoEstab", true}; }
  void GerarIdentificacao(TGruposeSocial& AGrupos) override { GerarIdeEstab(AGrupos); }
  void GerarDados(TGruposeSocial& AGrupos) override { GerarDadosEstab(AGrupos); }
  // Returns a pointer, so it can also express that there is no new validity; the override below
  // yields a reference because its caller is going to fill the period in.
  const TIdePeriodo* NovaValidadeExistente() const override { return NovaValidadeDe(infoEstab); }
  TIdePeriodo& NovaValidadeCriada() override { return infoEstab.novaValidade(); }
  void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TS1005CollectionItem {
 public:
  explicit TS1005CollectionItem(vero::rtl::TComponent* AOwner) : fEvento(AOwner) {}
  TTipoEvento TipoEvento = TTipoEvento::teS1005;
  TEvtTabEstab& EvtTabEstab() { return fEvento; }
  // The same object as EvtTabEstab(), seen through its base; both references point into this item
  // and must not outlive it.
  TeSocialEvento& Evento() { return fEvento; }

 private:
  TEvtTabEstab fEvento;
};

class TS1005Collection : public TeSocialLista<TS1005CollectionItem> {
 public:
  using TeSocialLista::TeSocialLista;
  TS1005CollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

}  // namespace vero::documents::esocial::s1005
