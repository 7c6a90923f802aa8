#pragma once
// The element rows of the ABRASF 2.0x groups and the shared layout's
// tables of them, in document order. A provider writer whose group differs
// builds its own table from these rows, changing a row where it differs
// (ComID, ComTamanho, Sempre, ...), instead of writing the group again.

#include <cstdint>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::abrasfv2 {

using F = TFormatoCampo;
using W = TNFSeW_ABRASFv2;
using C = TDescricaoCampo<W>;

// The occurrence a setting of the writer gives.
template <auto M>
constexpr int16_t (*Pela())(const W&) {
  return [](const W& w) { return static_cast<int16_t>(w.*M); };
}

// A field, under a setting of the writer when one is named.
constexpr TLinhaV2 Linha(C campo, int16_t (*ocorrencia)(const W&) = nullptr) { return {campo, ocorrencia}; }

// The elements a writer's virtual makes, in the row's place.
constexpr TLinhaV2 GrupoV2(void (*grupo)(W&, TVozuXmlNode&)) {
  TLinhaV2 l;
  l.Grupo = grupo;
  return l;
}

constexpr TLinhaV2 ComID(TLinhaV2 l, std::string_view id) {
  l.Campo.ID = id;
  return l;
}
constexpr TLinhaV2 ComTamanho(TLinhaV2 l, int16_t min, int16_t max) {
  l.Campo.Min = min;
  l.Campo.Max = max;
  return l;
}
constexpr TLinhaV2 ComDescricao(TLinhaV2 l, std::string_view descricao) {
  l.Campo.Descricao = descricao;
  return l;
}
// A fixed occurrence instead of the setting's.
constexpr TLinhaV2 Ocorrendo(TLinhaV2 l, int16_t ocorrencias) {
  l.Campo.Ocorrencias = ocorrencias;
  l.Ocorrencia = nullptr;
  return l;
}
constexpr TLinhaV2 ComValor(TLinhaV2 l, TVariant (*valor)(const W&)) {
  l.Campo.Membro.Valor = valor;
  return l;
}

// ---- Servico ----

inline const TDadosServico& Servico(const W& w) { return w.NFSe->Servico; }

inline constexpr TLinhaV2 kIssRetido = Linha(
    {"IssRetido", "#21", F::fcTexto, 1, 1, 1, {},
     {[](const W& w) { return TVariant(w.Provider.IssRetidoToStr(Servico(w).Valores.IssRetido)); }},
     "Indicador de ISS Retido"},
    Pela<&W::OcorrIssRetido>());
inline constexpr TLinhaV2 kResponsavelRetencao = Linha(
    {"ResponsavelRetencao", "#22", F::fcTexto, 1, 1, 0, {},
     {[](const W& w) { return TVariant(w.Provider.ResponsavelRetencaoToStr(Servico(w).ResponsavelRetencao)); }},
     "Responsável pela Retenção"},
    Pela<&W::OcorrResponsavelRetencao>());
inline constexpr TLinhaV2 kItemListaServico =
    Linha({"ItemListaServico", "#29", F::fcTexto, 1, 8, 1, {},
           {[](const W& w) {
             return TVariant(w.FormatarItemServico(Servico(w).ItemListaServico, w.FormatoItemListaServico));
           }},
           "Código do Item da Lista de Serviço"},
          Pela<&W::OcorrenciasItemListaServico>());
inline constexpr TLinhaV2 kCodigoCnae = Linha(
    {"CodigoCnae", "#30", F::fcTexto, 1, 7, 0, {},
     {[](const W& w) { return TVariant(vero::foundation::OnlyNumber(Servico(w).CodigoCnae)); }}, "Código CNAE"},
    Pela<&W::OcorrCodigoCnae>());
inline constexpr TLinhaV2 kCodigoTributacaoMunicipio = Linha(
    {"CodigoTributacaoMunicipio", "#31", F::fcTexto, 1, 20, 0, {},
     {[](const W& w) { return TVariant(Servico(w).CodigoTributacaoMunicipio); }}, "Código de Tributação"},
    Pela<&W::OcorrCodigoTributacaoMunicipio>());
inline constexpr TLinhaV2 kDiscriminacao = Linha(
    {"Discriminacao", "#32", F::fcTexto, 1, 2000, 1, {},
     {[](const W& w) { return TVariant(w.TextoComQuebras(Servico(w).Discriminacao)); }}, "Discriminação do Serviço"},
    Pela<&W::OcorrDiscriminacao>());
inline constexpr TLinhaV2 kCodigoMunicipio = Linha(
    {"CodigoMunicipio", "#33", F::fcTexto, 1, 7, 1, {},
     {[](const W& w) { return TVariant(vero::foundation::OnlyNumber(Servico(w).CodigoMunicipio)); }},
     "Código do Municipio"},
    Pela<&W::OcorrCodigoMunicipio>());
inline constexpr TLinhaV2 kCodigoServicoNacional = Linha(
    {"CodigoServicoNacional", "#31", F::fcTexto, 1, 6, 0, {},
     {[](const W& w) { return TVariant(Servico(w).CodigoServicoNacional); }}, "Código de Serviço Nacional"});
inline constexpr TLinhaV2 kCodigoNbs = Linha(
    {"CodigoNbs", "#32", F::fcTexto, 1, 9, 0, {},
     {[](const W& w) { return TVariant(vero::foundation::OnlyNumber(Servico(w).CodigoNBS)); }}, "Código NBS"},
    Pela<&W::OcorrCodigoNbs>());
inline constexpr TLinhaV2 kCodigoPaisServico = GrupoV2([](W& w, TVozuXmlNode& no) {
  if (auto e = w.GerarCodigoPaisServico()) no.AppendChild(std::move(e));
});
// The provider's code as an integer.
inline TVariant ExigibilidadeISS(const W& w) {
  return TVariant(static_cast<int32_t>(
      vero::rtl::StrToInt64Def(w.Provider.ExigibilidadeISSToStr(Servico(w).ExigibilidadeISS), 0)));
}

// Its sizes are the writer's options.
inline constexpr TLinhaV2 kExigibilidadeISS = [] {
  TLinhaV2 l = Linha({"ExigibilidadeISS", "#35", F::fcInteiro, 1, 1, 1, {}, {ExigibilidadeISS}, "Exigibilidade ISS"},
                     Pela<&W::OcorrExigibilidadeISS>());
  l.Ajustar = [](const W& w, C& c) {
    c.Min = static_cast<int16_t>(w.TamMinExigibilidadeISS);
    c.Max = static_cast<int16_t>(w.TamMaxExigibilidadeISS);
  };
  return l;
}();
inline constexpr TLinhaV2 kOutrasInformacoesServico = Linha(
    {"OutrasInformacoes", "", F::fcTexto, 1, 255, 0, {},
     {[](const W& w) { return TVariant(w.TextoComQuebras(w.NFSe->OutrasInformacoes)); }}, "Outras Informações"},
    Pela<&W::OcorrOutrasInformacoesServico>());
inline constexpr TLinhaV2 kMunicipioIncidencia = Linha(
    {"MunicipioIncidencia", "#36", F::fcInteiro, 7, 7, 0, {},
     {[](const W& w) { return TVariant(Servico(w).MunicipioIncidencia); }}, "Código do Município de Incidência"},
    Pela<&W::OcorrMunicipioIncidencia>());
inline constexpr TLinhaV2 kNumeroProcesso = Linha(
    {"NumeroProcesso", "#37", F::fcTexto, 1, 30, 0, {},
     {[](const W& w) { return TVariant(Servico(w).NumeroProcesso); }}, "Número do Processo"},
    Pela<&W::OcorrNumeroProcesso>());
inline constexpr TLinhaV2 kInfAdicional = Linha(
    {"InfAdicional", "", F::fcTexto, 1, 255, 0, {}, {[](const W& w) { return TVariant(Servico(w).InfAdicional); }},
     "Informação Adicional"},
    Pela<&W::OcorrInfAdicional>());
// The NBS code as the note holds it.
inline constexpr TLinhaV2 kCodigoNbsComoEsta =
    ComValor(kCodigoNbs, [](const W& w) { return TVariant(Servico(w).CodigoNBS); });
inline constexpr TLinhaV2 kListaItensServico = GrupoV2([](W& w, TVozuXmlNode& no) {
  for (auto& e : w.GerarListaItensServico())
    if (e) no.AppendChild(std::move(e));
});

// Where the settings move a field to its second place.
inline constexpr TLinhaV2 kCodigoTributacaoMunicipioFinal = [] {
  TLinhaV2 l = kCodigoTributacaoMunicipio;
  l.Ocorrencia = Pela<&W::OcorrCodigoTributacaoMunicipioFinal>();
  return l;
}();
inline constexpr TLinhaV2 kDiscriminacaoFinal = [] {
  TLinhaV2 l = kDiscriminacao;
  l.Ocorrencia = Pela<&W::OcorrDiscriminacaoFinal>();
  return l;
}();
inline constexpr TLinhaV2 kCodigoMunicipioFinal = [] {
  TLinhaV2 l = kCodigoMunicipio;
  l.Ocorrencia = Pela<&W::OcorrCodigoMunicipioFinal>();
  return l;
}();

inline constexpr TLinhaV2 kServico[] = {
    kIssRetido,
    kResponsavelRetencao,
    kItemListaServico,
    kCodigoCnae,
    kCodigoTributacaoMunicipio,
    kDiscriminacao,
    kCodigoMunicipio,
    kCodigoTributacaoMunicipioFinal,
    kCodigoServicoNacional,
    kCodigoNbs,
    kDiscriminacaoFinal,
    kCodigoMunicipioFinal,
    kCodigoPaisServico,
    kExigibilidadeISS,
    kOutrasInformacoesServico,
    kMunicipioIncidencia,
    kNumeroProcesso,
    kInfAdicional,
    kListaItensServico,
};

}  // namespace vero::documents::nfse::abrasfv2
