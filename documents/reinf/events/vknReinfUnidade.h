#pragma once
// The frame every EFD-Reinf event unit shares: the event section (Id,
// Sequencial), the ideEvento variant, ideContri and the info group around
// the event's own groups; for table events the operation wrapper and the
// optional new validity. The INI reading follows the same order, then the
// generation and the signed XML. Each event gives only its own groups and
// sections; the collection and its item come from the templates below.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "documents/core/vknConversaoReinf.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/reinf/events/vknGeradorReinf.h"
#include "documents/reinf/vknCommonReinf.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::reinf {

// What one event puts into the frame.
struct TQuadroReinf {
  // The event element, also its INI section ("evtInfoContri").
  std::string_view Elemento;
  // The schema name in the namespace ("evtInfoContribuinte").
  std::string_view NomeSchema;
  // The group holding the event's data ("infoContri").
  std::string_view GrupoInfo;
};

// A part made on first use; the const access never creates, and a part
// that does not exist reads as a fresh one.
template <typename T>
class TParteReinf {
 public:
  T& Get() {
    if (!fParte) fParte = std::make_unique<T>();
    return *fParte;
  }
  const T& Get() const {
    if (fParte) return *fParte;
    static const T vazio{};
    return vazio;
  }
  bool Existe() const { return fParte != nullptr; }

 private:
  std::unique_ptr<T> fParte;
};

// ---- the frame's INI steps ----

// An INI text (or the name of an INI file) loaded into a new document.
std::unique_ptr<vero::rtl::TMemIniFile> CarregarIniEvento(const std::string& AIniString);
// "Id" and "Sequencial" of the event section.
void LerSecaoEventoIni(const vero::rtl::TCustomIniFile& AIni, std::string_view ASecao, TReinf& AEvento);
// "ModoLancamento": any text but the three names (any letter case) is
// inclusion.
TModoLancamentoReinf LerModoLancamentoIni(const vero::rtl::TCustomIniFile& AIni, std::string_view ASecao);
// Section "ideEvento" of each variant.
void LerIdeEventoIni(const vero::rtl::TCustomIniFile& AIni, TIdeEvento& AIde);
void LerIdeEventoIni(const vero::rtl::TCustomIniFile& AIni, TIdeEvento2& AIde);
void LerIdeEventoIni(const vero::rtl::TCustomIniFile& AIni, TIdeEvento3& AIde);
// Section "ideContri"; the public-body flag from the configured kind.
void LerIdeContriIni(const vero::rtl::TCustomIniFile& AIni, TideContri& AIde, TContribuinte ATipo);

// A list read from numbered sections: base and the item number in
// `digitos` digits from 1. The list ends at the first section whose stop
// key is missing, empty or "FIM", and at the last number the width names;
// item(section) reads one item.
template <typename F>
int LerListaIni(const vero::rtl::TCustomIniFile& AIni, std::string_view ABase, int ADigitos,
                std::string_view AChaveParada, F&& AItem) {
  return LerSecoesNumeradasIni(AIni, ABase, ADigitos, AChaveParada,
                               [&](const std::string& secao, const std::string&) { AItem(secao); });
}

// A list written as one group per item, in order, then the alert of a list
// longer than the layout allows (every item still written); item(i) writes
// the fields of item i inside its group.
template <typename F>
void GerarListaReinf(TReinfEvento& AEvento, std::string_view ATag, int AQuantidade, int ALimite,
                     std::string_view ADescricao, F&& AItem) {
  for (int i = 0; i < AQuantidade; ++i) {
    AEvento.Gerador().GerarGrupo(ATag);
    AItem(i);
    AEvento.Gerador().GerarGrupo("/" + std::string(ATag));
  }
  AEvento.AlertaLimite(AQuantidade, ALimite, ATag, ADescricao);
}

// ---- the event frame ----

// TIde is the ideEvento variant: TIdeEvento for table events, TIdeEvento2
// for periodic ones (indRetif, nrRecibo, perApur).
template <typename TIde>
class TReinfEventoUnidade : public TReinfEvento {
 public:
  using TReinfEvento::TReinfEvento;

  TIde ideEvento;
  TideContri ideContri;

  // Builds the event's XML, unsigned; true when text came out. Field
  // problems are alerts of the generator.
  bool GerarXML() override {
    const TQuadroReinf q = Quadro();
    return GerarEvento(q.Elemento, q.NomeSchema, ideContri, [this, &q] {
      GerarIdeEventoVariante();
      GerarIdeContri(ideContri);
      Gerador().GerarGrupo(q.GrupoInfo);
      GerarInfo();
      Gerador().GerarGrupo("/" + std::string(q.GrupoInfo));
    });
  }

  // An INI text or the name of an INI file: fills the event, generates it
  // and stores the XML signed. True when it returns; every failure raises,
  // the event keeping what was read.
  bool LerArqIni(const std::string& AIniString) override {
    const std::unique_ptr<vero::rtl::TMemIniFile> ini = CarregarIniEvento(AIniString);
    LerIni(*ini);
    GerarXML();
    SetXML(std::string(XML()));
    return true;
  }

 protected:
  virtual TQuadroReinf Quadro() const = 0;
  // Everything inside the info group.
  virtual void GerarInfo() = 0;
  // The sections after "ideContri".
  virtual void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) = 0;
  // Keys of the event section beyond Id and Sequencial.
  virtual void LerSecaoEventoExtraIni(const vero::rtl::TCustomIniFile&, std::string_view) {}

  void LerIni(const vero::rtl::TCustomIniFile& AIni) {
    const TQuadroReinf q = Quadro();
    LerSecaoEventoIni(AIni, q.Elemento, *this);
    LerSecaoEventoExtraIni(AIni, q.Elemento);
    LerIdeEventoIni(AIni, ideEvento);
    LerIdeContriIni(AIni, ideContri, TipoContribuinteConfigurado());
    LerDadosIni(AIni);
  }

  TContribuinte TipoContribuinteConfigurado() const;

 private:
  void GerarIdeEventoVariante() {
    if constexpr (std::is_same_v<TIde, TIdeEvento2>)
      GerarIdeEvento2(ideEvento, true, true);
    else if constexpr (std::is_same_v<TIde, TIdeEvento3>)
      GerarIdeEvento3(ideEvento);
    else
      GerarIdeEvento(ideEvento);
  }
};

TContribuinte TipoContribuinteDe(const TReinfEvento& AEvento);

template <typename TIde>
TContribuinte TReinfEventoUnidade<TIde>::TipoContribuinteConfigurado() const {
  return TipoContribuinteDe(*this);
}

// The table events (R-1000, R-1050, R-1070): the operation wrapper inside
// the info group, the new validity of an alteration at its end.
class TReinfEventoTabela : public TReinfEventoUnidade<TIdeEvento> {
 public:
  using TReinfEventoUnidade<TIdeEvento>::TReinfEventoUnidade;

  TModoLancamentoReinf ModoLancamento = TModoLancamentoReinf::mlInclusao;

 protected:
  // Inside the operation wrapper, before the new validity.
  virtual void GerarDadosTabela() = 0;
  // The sections after "ideContri"; the data sections only when ADados
  // (the operation is not an exclusion).
  virtual void LerDadosTabelaIni(const vero::rtl::TCustomIniFile& AIni, bool ADados) = 0;
  virtual TParteReinf<TidePeriodo>& NovaValidade() = 0;

  void GerarInfo() override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
  void LerSecaoEventoExtraIni(const vero::rtl::TCustomIniFile& AIni, std::string_view ASecao) override;
};

// ---- collections ----

// What the container asks of every event collection.
class TReinfColecaoEventos : public TReinfCollection {
 public:
  using TReinfCollection::TReinfCollection;
  // Appends a new item; its event.
  virtual TReinfEvento& NovoEvento() = 0;
  virtual TReinfEvento& Evento(int AIndex) = 0;
};

// The item of an event collection: the event type, fixed, and the event
// made with the collection's component.
template <typename TEvento, TTipoEventoReinf ATipo>
class TReinfItemUnidade {
 public:
  explicit TReinfItemUnidade(TVozuReinf* AOwner) : fEvento(AOwner) {}
  TReinfItemUnidade(const TReinfItemUnidade&) = delete;
  TReinfItemUnidade& operator=(const TReinfItemUnidade&) = delete;
  virtual ~TReinfItemUnidade() = default;

  const TTipoEventoReinf TipoEvento = ATipo;
  TEvento& Evento() { return fEvento; }

 private:
  TEvento fEvento;
};

template <typename TItem>
class TReinfColecaoUnidade : public TReinfColecaoEventos {
 public:
  using TReinfColecaoEventos::TReinfColecaoEventos;

  TItem& New() {
    fItens.push_back(std::make_unique<TItem>(Owner()));
    return *fItens.back();
  }
  TItem& GetItem(int AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }
  TItem& Items(int AIndex) { return GetItem(AIndex); }
  int Count() const override { return static_cast<int>(fItens.size()); }
  void Clear() override { fItens.clear(); }
  TReinfEvento& NovoEvento() override { return New().Evento(); }
  TReinfEvento& Evento(int AIndex) override { return GetItem(AIndex).Evento(); }

 private:
  std::vector<std::unique_ptr<TItem>> fItens;
};

}  // namespace vero::documents::reinf
