#pragma once
// The frame the table events share: an operation (inclusion, alteration,
// exclusion), the identification group with its validity, the data group
// written except on exclusion, the new validity on alteration, and the INI
// reading in the same order. Each table event gives only its own groups.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/core/xml/Leitor.h"
#include "documents/esocial/eSocialEventoBase.h"
#include "documents/esocial/eSocialGrupos.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialModelo.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::esocial {

// Row helpers of the table events' own tables. A namespace of their own keeps
// them out of argument-dependent lookup, so an event's local helper of the
// same name still wins.
namespace tabela {

using grupos::ComIni;

// A coded member written as the whole number its code makes ("09" as 9,
// "99" as 99).
template <auto Campo, auto ParaTexto, auto DeTexto>
constexpr auto CodNumero() {
  using G = descricao::GrupoDe<Campo>;
  return TMembroCampo<G>{[](const G& g) { return TVariant(std::stoi(ParaTexto(g.*Campo))); },
                         Codigo<Campo, ParaTexto, DeTexto>().Atribuir};
}

inline constexpr TTipoIni kCod = TTipoIni::Codigo;
inline constexpr TTipoIni kTxt = TTipoIni::Texto;

}  // namespace tabela

// The INI keys of the groups every table event reads.
inline constexpr TDescricaoCampo<TIdeEvento> kIdeEventoIni[] = {
    CampoIni<TIdeEvento>("procEmi", TTipoIni::Codigo,
                         Codigo<&TIdeEvento::procEmi, ProcEmiESocialToStr, StrToProcEmiESocial>(), "1"),
    CampoIni<TIdeEvento>("verProc", TTipoIni::Texto, Membro<&TIdeEvento::verProc>()),
};
inline constexpr TDescricaoCampo<TInscricao> kIdeEmpregadorIni[] = {
    CampoIni<TInscricao>("tpInsc", TTipoIni::Codigo, Codigo<&TInscricao::tpInsc, TpInscToStr, StrToTpInsc>(), "1"),
    CampoIni<TInscricao>("nrInsc", TTipoIni::Texto, Membro<&TInscricao::nrInsc>()),
};
// Validity months are taken as they stand ("yyyy-mm").
inline constexpr TDescricaoCampo<TIdePeriodo> kIdePeriodoIni[] = {
    CampoIni<TIdePeriodo>("iniValid", TTipoIni::Texto, Membro<&TIdePeriodo::iniValid>()),
    CampoIni<TIdePeriodo>("fimValid", TTipoIni::Texto, Membro<&TIdePeriodo::fimValid>()),
};

class TeSocialEventoTabela : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  tpModoLancamento ModoLancamento = tpModoLancamento::mlInclusao;
  TIdeEvento ideEvento;
  TIdeEmpregador ideEmpregador;

  // The event from its model, through the frame.
  bool GerarXML() override { return GerarTabela(); }
  // An INI text or the name of an INI file: fills the event, generates it
  // and stores the XML signed and validated. Failures raise.
  bool LerArqIni(const std::string& AIniString) override;

 protected:
  // What one table event puts into the frame.
  struct TQuadroTabela {
    std::string_view Raiz;
    std::string_view Informacao;
    // The new validity is written only with a start month.
    bool NovaValidadeExigeInicio = true;
    // A failure's text starts "ID: " before the event's Id.
    bool PrefixoId = true;
  };
  virtual TQuadroTabela Quadro() const = 0;
  virtual void GerarIdentificacao(TGruposeSocial& AGrupos) = 0;
  virtual void GerarDados(TGruposeSocial& AGrupos) = 0;
  // Null while the event has no new validity.
  virtual const TIdePeriodo* NovaValidadeExistente() const = 0;
  virtual TIdePeriodo& NovaValidadeCriada() = 0;
  // NovaValidadeExistente of an info group that holds its new validity on
  // demand, as every table event's does.
  template <typename I>
  static const TIdePeriodo* NovaValidadeDe(const I& AInfo) {
    return AInfo.novaValidadeInst() ? &AInfo.novaValidade() : nullptr;
  }
  virtual void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) = 0;
  virtual void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) = 0;

  // The whole generation of a table event; the result of GerarXML.
  bool GerarTabela();
  // The model filled from the INI sections, in the frame's order.
  void LerIni(const vero::rtl::TCustomIniFile& AIni);
  // The event and employer groups of a loaded XML, where present at that
  // level; tpAmb has no member, so only procEmi and verProc are taken.
  void LerCabecalhoXML(TLeitor& L, int ANivel);

  // A group of the event's own rows: open, rows, the groups it holds, close.
  template <typename G>
  static void GerarGrupoCampos(TGruposeSocial& AGrupos, std::string_view ATag, const G& AValor, Tabela<G> ALinhas,
                               const std::function<void()>& AFilhos = nullptr) {
    TGerador& g = AGrupos.Gerador();
    g.GerarGrupo(ATag);
    GerarCampos(g, AValor, ALinhas);
    if (AFilhos) AFilhos();
    g.GerarGrupo("/" + std::string(ATag));
  }
  // An identification group whose validity follows its own rows, written
  // and read with the shared period rows.
  template <typename G>
  static void GerarIdentificacaoPeriodo(TGruposeSocial& AGrupos, std::string_view ATag, const G& AIde,
                                        Tabela<G> ALinhas) {
    GerarGrupoCampos(AGrupos, ATag, AIde, ALinhas, [&] {
      GerarCampos(AGrupos.Gerador(), static_cast<const TIdePeriodo&>(AIde), grupos::kIdePeriodo);
    });
  }
  template <typename G>
  static void LerIdentificacaoPeriodoIni(const vero::rtl::TCustomIniFile& AIni, std::string_view ASecao, G& AIde,
                                         Tabela<G> ALinhas) {
    LerCamposIni(AIni, ASecao, AIde, ALinhas);
    LerCamposIni(AIni, ASecao, static_cast<TIdePeriodo&>(AIde), kIdePeriodoIni);
  }

  // A list of numbered sections, "base01" to "base99": item(section, stop
  // value) reads one; gives the count read.
  template <typename F>
  static int LerListaIni(const vero::rtl::TCustomIniFile& AIni, std::string_view ABase, std::string_view AChaveParada,
                         F&& AItem) {
    return LerSecoesNumeradasIni(AIni, ABase, 2, AChaveParada, std::forward<F>(AItem));
  }
};

}  // namespace vero::documents::esocial
