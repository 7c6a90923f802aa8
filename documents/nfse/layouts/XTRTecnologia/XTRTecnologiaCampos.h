#pragma once
// The XTRTecnologia request: one flat object with snake-case members and
// the items numbered from 1. Replies are the JSON note layout the Aspec
// tables read.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Aspec/AspecCampos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"

namespace vero::documents::nfse::xtr {

using namespace aspec;  // NOLINT: the shared vocabulary

// The system's own test token, taken in homologation whatever the key.
inline constexpr std::string_view kTokenHomologacao = "provaxtdemo";

inline std::string Token(const TNFSeWClass& w) {
  return w.Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao ? std::string(kTokenHomologacao)
                                                                          : w.WSChaveAcesso;
}

// Short date, then the long time unless it is midnight, in the Brazilian
// form whatever the process's settings.
inline std::string DataHoraBr(vero::rtl::TDateTime d) {
  return vero::rtl::DateTimeToStr(d, vero::rtl::TFormatSettings::BrazilianPortuguese());
}

// An item and its place in the list, from 1.
struct TItemNumerado {
  const TItemServicoCollectionItem& Item;
  int64_t Posicao;
};
using IN = TItemNumerado;

inline constexpr TMembroGravado<IN> kItem[] = {
    GravaInteiro<IN>("item", [](const IN& i) { return i.Posicao; }),
    GravaTexto<IN>("descricao", [](const IN& i) { return i.Item.Descricao; }),
    GravaNumero<IN>("valor_total", [](const IN& i) { return i.Item.ValorTotal; }),
    GravaTexto<IN>("tributavel",
                   [](const IN& i) { return std::string(i.Item.Tributavel == TnfseSimNao::snSim ? "S" : "N"); }),
};

inline void GravarItensNumerados(const FN& f, TVozuJSONArray& lista) {
  const TItemServicoCollection& itens = f.Nota.Servico.ItemServico;
  for (int i = 0; i < itens.Count(); ++i) {
    auto obj = std::make_unique<TVozuJSONObject>();
    GravarMembros<IN>(*obj, IN{*itens.Items(i), i + 1}, kItem);
    lista.AddItemJSONObject(std::move(obj));
  }
}

inline bool GravarItensNumeradosTexto(const FN& f, std::string& out) {
  const TItemServicoCollection& itens = f.Nota.Servico.ItemServico;
  out += '[';
  for (int i = 0; i < itens.Count(); ++i) {
    if (i > 0) out += ',';
    if (!GravarMembrosTexto<IN>(out, IN{*itens.Items(i), i + 1}, kItem)) return false;
  }
  out += ']';
  return true;
}

inline constexpr TMembroGravado<FN> kRps[] = {
    GravaTexto<FN>("userid", [](const FN& f) { return f.Escritor.WSUser; }),
    GravaTexto<FN>("token", [](const FN& f) { return Token(f.Escritor); }),
    GravaInteiro<FN>("id", [](const FN&) -> int64_t { return 0; }),
    GravaInteiro<FN>("nr_nota", [](const FN&) -> int64_t { return 0; }),
    GravaInteiro<FN>("ano", [](const FN& f) -> int64_t { return vero::rtl::YearOf(f.Nota.Competencia); }),
    GravaInteiro<FN>("mes", [](const FN& f) -> int64_t { return vero::rtl::MonthOf(f.Nota.Competencia); }),
    GravaTexto<FN>("data_emissao", [](const FN& f) { return DataHoraBr(f.Nota.DataEmissao); }),
    GravaNumero<FN>("valor_nota", [](const FN& f) { return f.Nota.Servico.Valores.ValorServicos; }),
    GravaTexto<FN>("obs", [](const FN& f) { return f.Nota.OutrasInformacoes; }),
    GravaTexto<FN>("cod_issqn", [](const FN& f) { return fnd::OnlyNumber(f.Nota.Servico.ItemListaServico); }),
    GravaTexto<FN>("cod_cnae", [](const FN& f) { return f.Nota.Servico.CodigoCnae; }),
    GravaTexto<FN>("modalidade",
                   [](const FN& f) { return f.Escritor.Provider.TipoTributacaoRPSToStr(f.Nota.TipoTributacaoRPS); }),
    GravaInteiro<FN>("nrrps", [](const FN& f) { return InteiroDe(f.Nota.IdentificacaoRps.Numero); }),
    GravaTexto<FN>("nrnotasub", [](const FN&) { return std::string(); }),
    GravaTexto<FN>("local", [](const FN& f) { return f.Nota.Servico.MunicipioPrestacaoServico; }),
    GravaTexto<FN>("nome_tomador", [](const FN& f) { return f.Nota.Tomador.RazaoSocial; }),
    GravaTexto<FN>("tinscricao", [](const FN& f) { return f.Nota.Tomador.IdentificacaoTomador.InscricaoMunicipal; }),
    GravaTexto<FN>("tcnpjcpf", [](const FN& f) { return f.Nota.Tomador.IdentificacaoTomador.CNPJCPF; }),
    GravaTexto<FN>("tlogradouro", [](const FN& f) { return f.Nota.Tomador.Endereco.Endereco; }),
    GravaTexto<FN>("tnumero", [](const FN& f) { return f.Nota.Tomador.Endereco.Numero; }),
    GravaTexto<FN>("tcomplemento", [](const FN& f) { return f.Nota.Tomador.Endereco.Complemento; }),
    GravaTexto<FN>("tbairro", [](const FN& f) { return f.Nota.Tomador.Endereco.Bairro; }),
    GravaTexto<FN>("tcidade", [](const FN& f) { return f.Nota.Tomador.Endereco.xMunicipio; }),
    GravaTexto<FN>("tuf", [](const FN& f) { return f.Nota.Tomador.Endereco.UF; }),
    GravaInteiro<FN>("tcep", [](const FN& f) { return InteiroDe(f.Nota.Tomador.Endereco.CEP); }),
    GravaTexto<FN>("temail", [](const FN& f) { return f.Nota.Tomador.Contato.Email; }),
    GravaTexto<FN>("tfone", [](const FN& f) { return f.Nota.Tomador.Contato.Telefone; }),
    GravaNumero<FN>("valor_base", [](const FN& f) { return f.Nota.Servico.Valores.BaseCalculo; }),
    // The system's two discount members carry the IR and the PIS.
    GravaNumero<FN>("valor_desc", [](const FN& f) { return f.Nota.Servico.Valores.ValorIr; }),
    GravaNumero<FN>("valor_desci", [](const FN& f) { return f.Nota.Servico.Valores.ValorPis; }),
    GravaNumero<FN>("aliquota_iss", [](const FN& f) { return f.Nota.Servico.Valores.Aliquota; }),
    GravaNumero<FN>("valor_iss", [](const FN& f) { return f.Nota.Servico.Valores.ValorIss; }),
    GravaNumero<FN>("valor_outros", [](const FN& f) { return f.Nota.Servico.Valores.ValorDeducoes; }),
    GravaNumero<FN>("valor_inss", [](const FN& f) { return f.Nota.Servico.Valores.ValorInss; }),
    GravaNumero<FN>("valor_ir", [](const FN& f) { return f.Nota.Servico.Valores.ValorIr; }),
    GravaNumero<FN>("valor_pis", [](const FN& f) { return f.Nota.Servico.Valores.ValorPis; }),
    GravaNumero<FN>("valor_cofins", [](const FN& f) { return f.Nota.Servico.Valores.ValorCofins; }),
    GravaNumero<FN>("valor_csll", [](const FN& f) { return f.Nota.Servico.Valores.ValorCsll; }),
    GravaInteiro<FN>("valor_materiais", [](const FN&) -> int64_t { return 0; }),
    GravaTexto<FN>("codigo_obra", [](const FN& f) { return f.Nota.ConstrucaoCivil.CodigoObra; }),
    GravaTexto<FN>("nr_art", [](const FN& f) { return f.Nota.ConstrucaoCivil.Art; }),
    GravaTexto<FN>("motivo_canc", [](const FN&) { return std::string(); }),
    GravaLista<FN>("itens", GravarItensNumerados, GravarItensNumeradosTexto),
};

}  // namespace vero::documents::nfse::xtr
