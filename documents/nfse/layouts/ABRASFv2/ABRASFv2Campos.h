/*
 * Describes the XML groups of a service note as compile-time data: a row pairs an element's tag,
 * size and occurrence with a function that reads its value from the writer or its note, or hands
 * the place to a function that builds whole nodes. The functions capture nothing and receive the
 * writer when they are called, so one set of constants serves differently configured writers.
 * Settings must therefore be final before a table is applied, and NFSe must point to a note,
 * because the accessors dereference it unchecked. Nested groups go back through the writer's own
 * methods, which lets an override change a group without touching its parent's table.
 */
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
  // The lambda captures nothing, so it converts to a plain function pointer that a constexpr row
  // can hold. The member is read when the function is called, not when the table is built, so a
  // value assigned during configuration still counts. The cast narrows to int16_t, so a setting
  // has to fit that range.
  return [](const W& w) { return static_cast<int16_t>(w.*M); };
}

// A field, under a setting of the writer when one is named.
constexpr TLinhaV2 Linha(C campo, int16_t (*ocorrencia)(const W&) = nullptr) { return {campo, ocorrencia}; }

// The elements a writer's virtual makes, in the row's place.
constexpr TLinhaV2 GrupoV2(void (*grupo)(W&, TVozuXmlNode&)) {
  // Just Grupo is set and Campo keeps its defaults. The group function receives the writer and the
  // parent node but not the row, so changing the ID, size or occurrence of such a row with the
  // helpers below does not reach the elements it builds. To change those, replace the row or
  // override the writer's method.
  TLinhaV2 l;
  l.Grupo = grupo;
  return l;
}

// A group of the writer's virtual, in the row's place.
template <std::unique_ptr<TVozuXmlNode> (W::*M)()>
constexpr TLinhaV2 GrupoDe() {
  // M is a template argument, so the lambda needs no capture and each method gets a function of
  // its own. Calling a virtual through a member pointer still dispatches on the real object, so a
  // provider's override is the one that runs. A null result means the group has nothing to write
  // and is skipped; otherwise ownership of the node moves to the parent.
  return GrupoV2([](W& w, TVozuXmlNode& no) {
    if (auto e = (w.*M)()) no.AppendChild(std::move(e));
  });
}

// Like the helpers after it, this takes the row by value and returns the changed copy, so the
// shared constant stays as it is for the other writers and calls can be nested in a constexpr
// table. The row keeps a view of the text, so pass a literal or something else that outlives the
// table.
constexpr TLinhaV2 ComID(TLinhaV2 l, std::string_view id) {
  l.Campo.ID = id;
  return l;
}
// Ajustar is left in place. A row whose Ajustar assigns Min and Max itself, as kExigibilidadeISS
// does, takes its sizes from the writer again when that function runs, whatever is given here.
// ComFormato drops the function and so makes the sizes stick.
constexpr TLinhaV2 ComTamanho(TLinhaV2 l, int16_t min, int16_t max) {
  l.Campo.Min = min;
  l.Campo.Max = max;
  return l;
}
// Changes the descriptive text alone; the tag written to the XML is a separate part of the row.
constexpr TLinhaV2 ComDescricao(TLinhaV2 l, std::string_view descricao) {
  l.Campo.Descricao = descricao;
  return l;
}
// A fixed occurrence instead of the setting's.
constexpr TLinhaV2 Ocorrendo(TLinhaV2 l, int16_t ocorrencias) {
  // Both assignments are needed: with the function left in place the setting would still decide,
  // and the number stored here would have no effect. Ocorrendo(kCodigoCnae, 1), for example, makes
  // the element required and stops it from following OcorrCodigoCnae.
  l.Campo.Ocorrencias = ocorrencias;
  l.Ocorrencia = nullptr;
  return l;
}
// Written when filled, whatever the setting says.
constexpr TLinhaV2 Opcional(TLinhaV2 l) { return Ocorrendo(l, 0); }
// Replaces the getter and nothing else, so the new function must return a value that suits the
// row's existing format and sizes.
constexpr TLinhaV2 ComValor(TLinhaV2 l, TVariant (*valor)(const W&)) {
  l.Campo.Membro.Valor = valor;
  return l;
}
// Ajustar is cleared because it would undo the change: a row made by Taxa has its format
// overwritten with the writer's FormatoAliquota, and kExigibilidadeISS has its sizes overwritten.
// After this call the row has the same format and sizes for every writer that uses it.
constexpr TLinhaV2 ComFormato(TLinhaV2 l, F formato, int16_t min, int16_t max) {
  l.Campo.Formato = formato;
  l.Ajustar = nullptr;
  return ComTamanho(l, min, max);
}

// ---- Servico ----

inline const TDadosServico& Servico(const W& w) { return w.NFSe->Servico; }

// The positional values are tag, ID, format, minimum size, maximum size and occurrence, then the
// getter and the description. So 1, 1, 1 here is a one-character required field. That last 1 is
// just the row's own default: the function from Pela takes its place until Ocorrendo removes it.
// The value is the provider's code for the enumeration, so the same note can give different text
// under different providers.
inline constexpr TLinhaV2 kIssRetido = Linha(
    {"IssRetido", "#21", F::fcTexto, 1, 1, 1, {},
     {[](const W& w) { return TVariant(w.Provider.IssRetidoToStr(Servico(w).Valores.IssRetido)); }},
     "Indicador de ISS Retido"},
    Pela<&W::OcorrIssRetido>());
// Its own default is 0, unlike the row above, so a table that drops the setting with Opcional
// changes nothing but the source of the occurrence.
inline constexpr TLinhaV2 kResponsavelRetencao = Linha(
    {"ResponsavelRetencao", "#22", F::fcTexto, 1, 1, 0, {},
     {[](const W& w) { return TVariant(w.Provider.ResponsavelRetencaoToStr(Servico(w).ResponsavelRetencao)); }},
     "Responsável pela Retenção"},
    Pela<&W::OcorrResponsavelRetencao>());
inline constexpr TLinhaV2 kItemListaServico =
    Linha({"ItemListaServico", "#29", F::fcTexto, 1, 8, 1, {},
           {[](const W& w) {
             // The stored item code is laid out as the writer's FormatoItemListaServico asks, so a
             // provider that wants another punctuation changes that option and not this row.
             return TVariant(w.FormatarItemServico(Servico(w).ItemListaServico, w.FormatoItemListaServico));
           }},
           "Código do Item da Lista de Serviço"},
          Pela<&W::OcorrenciasItemListaServico>());
// Punctuation is removed before the size is considered: a code held as 6201-5/01 becomes 6201501,
// which exactly fills the maximum of 7, while the punctuated text would exceed it.
inline constexpr TLinhaV2 kCodigoCnae = Linha(
    {"CodigoCnae", "#30", F::fcTexto, 1, 7, 0, {},
     {[](const W& w) { return TVariant(vero::foundation::OnlyNumber(Servico(w).CodigoCnae)); }}, "Código CNAE"},
    Pela<&W::OcorrCodigoCnae>());
// The first of two places for this element in kServico. kCodigoTributacaoMunicipioFinal copies
// this row, so a change to its size or getter reaches both places, but not the occurrence, which
// each place reads from its own setting.
inline constexpr TLinhaV2 kCodigoTributacaoMunicipio = Linha(
    {"CodigoTributacaoMunicipio", "#31", F::fcTexto, 1, 20, 0, {},
     {[](const W& w) { return TVariant(Servico(w).CodigoTributacaoMunicipio); }}, "Código de Tributação"},
    Pela<&W::OcorrCodigoTributacaoMunicipio>());
// The getter returns the text already passed through TextoComQuebras, so line breaks are in the
// writer's form by the time the value becomes a field. kDiscriminacaoFinal inherits the same
// getter.
inline constexpr TLinhaV2 kDiscriminacao = Linha(
    {"Discriminacao", "#32", F::fcTexto, 1, 2000, 1, {},
     {[](const W& w) { return TVariant(w.TextoComQuebras(Servico(w).Discriminacao)); }}, "Discriminação do Serviço"},
    Pela<&W::OcorrDiscriminacao>());
inline constexpr TLinhaV2 kCodigoMunicipio = Linha(
    {"CodigoMunicipio", "#33", F::fcTexto, 1, 7, 1, {},
     {[](const W& w) { return TVariant(vero::foundation::OnlyNumber(Servico(w).CodigoMunicipio)); }},
     "Código do Municipio"},
    Pela<&W::OcorrCodigoMunicipio>());
// No setting is named, so the row's own 0 stands and the element is written when filled. A
// provider that needs it required has to put Ocorrendo(kCodigoServicoNacional, 1) in a table of
// its own; there is no option here to switch.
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
  // The element is an integer, while the provider's conversion returns text, so the text is parsed
  // back: "1" gives 1 and "01" also gives 1. Empty or non-numeric text gives 0 instead of raising
  // an error.
  return TVariant(static_cast<int32_t>(
      vero::rtl::StrToInt64Def(w.Provider.ExigibilidadeISSToStr(Servico(w).ExigibilidadeISS), 0)));
}

// Its sizes are the writer's options.
inline constexpr TLinhaV2 kExigibilidadeISS = [] {
  // The row is built in a lambda called on the spot because Ajustar has to be assigned after Linha
  // returns, and the result must still be a constant. The sizes 1, 1 are starting values that
  // Ajustar replaces.
  TLinhaV2 l = Linha({"ExigibilidadeISS", "#35", F::fcInteiro, 1, 1, 1, {}, {ExigibilidadeISS}, "Exigibilidade ISS"},
                     Pela<&W::OcorrExigibilidadeISS>());
  // The function gets a changeable description because the sizes belong to the writer and not to
  // the table. The row itself is a constant shared by all writers, so the description passed in
  // must be a copy, never the row's own Campo.
  l.Ajustar = [](const W& w, C& c) {
    c.Min = static_cast<int16_t>(w.TamMinExigibilidadeISS);
    c.Max = static_cast<int16_t>(w.TamMaxExigibilidadeISS);
  };
  return l;
}();
// Reads the note's OutrasInformacoes, not a field of the service. kOutrasInformacoes writes the
// same text at the declaration level under another setting, so a writer with both settings on
// sends it twice.
inline constexpr TLinhaV2 kOutrasInformacoesServico = Linha(
    {"OutrasInformacoes", "", F::fcTexto, 1, 255, 0, {},
     {[](const W& w) { return TVariant(w.TextoComQuebras(w.NFSe->OutrasInformacoes)); }}, "Outras Informações"},
    Pela<&W::OcorrOutrasInformacoesServico>());
// An integer field with equal minimum and maximum, so a filled value is expected to have exactly
// seven digits. The number is taken as the note holds it, with no conversion from text.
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
// The method returns a list, not a single node, which is why GrupoDe cannot be used. The nodes are
// appended in list order, each moved to the parent, and null entries are skipped; an empty list
// adds nothing.
inline constexpr TLinhaV2 kListaItensServico = GrupoV2([](W& w, TVozuXmlNode& no) {
  for (auto& e : w.GerarListaItensServico())
    if (e) no.AppendChild(std::move(e));
});

// Where the settings move a field to its second place.
inline constexpr TLinhaV2 kCodigoTributacaoMunicipioFinal = [] {
  // A copy of the first row with another setting, so the two places cannot drift apart in size or
  // getter. The settings are independent: a writer that moves the element here must also keep the
  // first place from writing it, or the group carries it twice.
  TLinhaV2 l = kCodigoTributacaoMunicipio;
  l.Ocorrencia = Pela<&W::OcorrCodigoTributacaoMunicipioFinal>();
  return l;
}();
// The later place comes after the NBS code in kServico, whereas the first is just before the
// municipality. The rule for turning off the first place applies here as well.
inline constexpr TLinhaV2 kDiscriminacaoFinal = [] {
  TLinhaV2 l = kDiscriminacao;
  l.Ocorrencia = Pela<&W::OcorrDiscriminacaoFinal>();
  return l;
}();
// Follows kDiscriminacaoFinal in the table, so a writer that moves both elements keeps their
// relative order.
inline constexpr TLinhaV2 kCodigoMunicipioFinal = [] {
  TLinhaV2 l = kCodigoMunicipio;
  l.Ocorrencia = Pela<&W::OcorrCodigoMunicipioFinal>();
  return l;
}();

// The order of the rows is the order of the elements in the XML, and a schema built on sequences
// rejects the right elements in the wrong order. The three rows ending in Final are alternative
// places, not extra fields. A provider that needs an order the settings cannot express should list
// the rows again in its own table, so that the writers using this one are not affected.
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

// ---- Servico/Valores ----

inline const TValores& Valores(const W& w) { return w.NFSe->Servico.Valores; }

// An amount of the note's values.
template <double TValores::*M>
TVariant Valor(const W& w) {
  // The member is a template argument so that each amount has its own plain function, which is
  // what a row can store; passing the member at run time would need a capture.
  // Valor<&TValores::ValorPis>, for instance, reads ValorPis from the note current at the time of
  // the call.
  return TVariant(Valores(w).*M);
}
// A withheld flag of the note's values.
template <TnfseSimNao TValores::*M>
TVariant Retido(const W& w) {
  // The flag goes through the provider's yes/no conversion, so the codes for yes and no belong to
  // the provider and not to this table.
  return TVariant(w.Provider.SimNaoToStr(Valores(w).*M));
}

// A money element: two decimals, 1 to 15.
constexpr TLinhaV2 Dinheiro(std::string_view tag, std::string_view id, TVariant (*valor)(const W&),
                            std::string_view descricao, int16_t (*ocorrencia)(const W&) = nullptr,
                            int16_t fixa = 1) {
  // The fixed occurrence counts just when no setting is given. It defaults to 1, so an amount
  // declared without a setting is required; Taxa defaults to 0, so a rate declared the same way is
  // written when filled.
  return Linha({tag, id, F::fcDecimal2, 1, 15, fixa, {}, {valor}, descricao}, ocorrencia);
}
// A rate in the writer's rate format.
constexpr TLinhaV2 Taxa(std::string_view tag, std::string_view id, int16_t max, TVariant (*valor)(const W&),
                        std::string_view descricao, int16_t (*ocorrencia)(const W&) = nullptr, int16_t fixa = 0) {
  // The four-decimal format is a starting value that the next statement overrides with the
  // writer's choice. The maximum size is not adjusted with it, so it has to suit whatever format
  // the writer selects.
  TLinhaV2 l = Linha({tag, id, F::fcDecimal4, 1, max, fixa, {}, {valor}, descricao}, ocorrencia);
  l.Ajustar = [](const W& w, C& c) { c.Formato = w.FormatoAliquota; };
  return l;
}

// The tag differs from the member: the value is the note's ordinary BaseCalculo. It has its own
// setting because layouts without this element must be able to leave it out.
inline constexpr TLinhaV2 kBaseCalculoCRS = Dinheiro("BaseCalculoCRS", "#13", Valor<&TValores::BaseCalculo>,
                                                     "Base de Cálculo CRS", Pela<&W::OcorrBaseCalculoCRS>());
inline constexpr TLinhaV2 kIrrfIndenizacao = Dinheiro("IrrfIndenizacao", "#13", Valor<&TValores::IrrfIndenizacao>,
                                                      "IRRF Indenização", Pela<&W::OcorrIrrfIndenizacao>());
// The one amount in kValores with no setting, so Dinheiro's default of 1 applies and it is
// required. A provider that wants it otherwise needs its own table with Ocorrendo or Opcional
// around this row.
inline constexpr TLinhaV2 kValorServicos =
    Dinheiro("ValorServicos", "#13", Valor<&TValores::ValorServicos>, "Valor dos Serviços");
inline constexpr TLinhaV2 kValorDeducoes = Dinheiro("ValorDeducoes", "#14", Valor<&TValores::ValorDeducoes>,
                                                    "Valor das Deduções", Pela<&W::OcorrValorDeducoes>());
// PIS, COFINS, INSS, IR, CSLL and CPP each have three rows in the order rate, withheld flag,
// amount, and each row has a setting of its own. A layout that wants just the amounts turns off
// the other two; adding a tax means adding the three rows together in that order.
inline constexpr TLinhaV2 kAliquotaPis =
    Taxa("AliquotaPis", "", 6, Valor<&TValores::AliquotaPis>, "AliquotaPis", Pela<&W::OcorrAliquotaPis>());
inline constexpr TLinhaV2 kRetidoPis = Linha(
    {"RetidoPis", "", F::fcTexto, 1, 1, 0, {}, {Retido<&TValores::RetidoPis>}, "RetidoPis"}, Pela<&W::OcorrRetidoPis>());
inline constexpr TLinhaV2 kValorPis =
    Dinheiro("ValorPis", "#15", Valor<&TValores::ValorPis>, "Valor do PIS", Pela<&W::OcorrValorPis>());
inline constexpr TLinhaV2 kAliquotaCofins = Taxa("AliquotaCofins", "", 6, Valor<&TValores::AliquotaCofins>,
                                                 "AliquotaCofins", Pela<&W::OcorrAliquotaCofins>());
inline constexpr TLinhaV2 kRetidoCofins =
    Linha({"RetidoCofins", "", F::fcTexto, 1, 1, 0, {}, {Retido<&TValores::RetidoCofins>}, "RetidoCofins"},
          Pela<&W::OcorrRetidoCofins>());
inline constexpr TLinhaV2 kValorCofins =
    Dinheiro("ValorCofins", "#16", Valor<&TValores::ValorCofins>, "Valor do COFINS", Pela<&W::OcorrValorCofins>());
inline constexpr TLinhaV2 kAliquotaInss =
    Taxa("AliquotaInss", "", 6, Valor<&TValores::AliquotaInss>, "AliquotaInss", Pela<&W::OcorrAliquotaInss>());
inline constexpr TLinhaV2 kRetidoInss =
    Linha({"RetidoInss", "", F::fcTexto, 1, 1, 0, {}, {Retido<&TValores::RetidoInss>}, "RetidoInss"},
          Pela<&W::OcorrRetidoInss>());
inline constexpr TLinhaV2 kValorInss =
    Dinheiro("ValorInss", "#17", Valor<&TValores::ValorInss>, "Valor do INSS", Pela<&W::OcorrValorInss>());
inline constexpr TLinhaV2 kAliquotaIr =
    Taxa("AliquotaIr", "", 6, Valor<&TValores::AliquotaIr>, "AliquotaIr", Pela<&W::OcorrAliquotaIr>());
inline constexpr TLinhaV2 kRetidoIr = Linha(
    {"RetidoIr", "", F::fcTexto, 1, 1, 0, {}, {Retido<&TValores::RetidoIr>}, "RetidoIr"}, Pela<&W::OcorrRetidoIr>());
inline constexpr TLinhaV2 kValorIr =
    Dinheiro("ValorIr", "#18", Valor<&TValores::ValorIr>, "Valor do IR", Pela<&W::OcorrValorIr>());
inline constexpr TLinhaV2 kAliquotaCsll =
    Taxa("AliquotaCsll", "", 6, Valor<&TValores::AliquotaCsll>, "AliquotaCsll", Pela<&W::OcorrAliquotaCsll>());
inline constexpr TLinhaV2 kRetidoCsll =
    Linha({"RetidoCsll", "", F::fcTexto, 1, 1, 0, {}, {Retido<&TValores::RetidoCsll>}, "RetidoCsll"},
          Pela<&W::OcorrRetidoCsll>());
inline constexpr TLinhaV2 kValorCsll =
    Dinheiro("ValorCsll", "#19", Valor<&TValores::ValorCsll>, "Valor do CSLL", Pela<&W::OcorrValorCsll>());
inline constexpr TLinhaV2 kAliquotaCpp =
    Taxa("AliquotaCpp", "", 6, Valor<&TValores::AliquotaCpp>, "AliquotaCpp", Pela<&W::OcorrAliquotaCpp>());
inline constexpr TLinhaV2 kRetidoCpp = Linha(
    {"RetidoCpp", "", F::fcTexto, 1, 1, 0, {}, {Retido<&TValores::RetidoCpp>}, "RetidoCpp"}, Pela<&W::OcorrRetidoCpp>());
inline constexpr TLinhaV2 kValorCpp =
    Dinheiro("ValorCpp", "#19", Valor<&TValores::ValorCpp>, "Valor da CPP", Pela<&W::OcorrValorCpp>());
inline constexpr TLinhaV2 kOutrasRetencoes = Dinheiro("OutrasRetencoes", "#20", Valor<&TValores::OutrasRetencoes>,
                                                      "Outras Retenções", Pela<&W::OcorrOutrasRetencoes>());
inline constexpr TLinhaV2 kValTotTributos =
    Dinheiro("ValTotTributos", "#21", Valor<&TValores::ValorTotalTributos>, "Valor Total dos Tributos",
             Pela<&W::OcorrValTotTributos>());
inline constexpr TLinhaV2 kValorIss =
    Dinheiro("ValorIss", "#21", Valor<&TValores::ValorIss>, "Valor do ISS", Pela<&W::OcorrValorIss>());
inline constexpr TLinhaV2 kValorTTS = Dinheiro("ValorTTS", "#21", Valor<&TValores::ValorTaxaTurismo>,
                                               "Valor da Taxa de Turismo", Pela<&W::OcorrValorTTS>());
// The cast gives the variant an integer, which is what the integer format of the row expects.
inline constexpr TLinhaV2 kQuantDiarias = Linha(
    {"QuantDiarias", "", F::fcInteiro, 1, 3, 0, {},
     {[](const W& w) { return TVariant(static_cast<int32_t>(Valores(w).QtdeDiaria)); }}, "Quantidade de Diárias"},
    Pela<&W::OcorrQuantDiarias>());
// Unlike the tax rates above, which pass the stored number through unchanged, this rate goes
// through NormatizarAliquota with the writer's DividirAliquota100. Whether the rate is sent as a
// percentage or a fraction is therefore a matter of configuration, and a table that replaces the
// getter with ComValor loses that step.
inline constexpr TLinhaV2 kAliquota =
    Taxa("Aliquota", "#25", 6,
         [](const W& w) { return TVariant(w.NormatizarAliquota(Valores(w).Aliquota, w.DividirAliquota100)); },
         "Aliquota", Pela<&W::OcorrAliquota>());
inline constexpr TLinhaV2 kDescontoIncondicionado =
    Dinheiro("DescontoIncondicionado", "#27", Valor<&TValores::DescontoIncondicionado>, "Desconto Incondicionado",
             Pela<&W::OcorrDescontoIncondicionado>());
inline constexpr TLinhaV2 kDescontoCondicionado =
    Dinheiro("DescontoCondicionado", "#28", Valor<&TValores::DescontoCondicionado>, "Desconto Condicionado",
             Pela<&W::OcorrDescontoCondicionado>());

// Deductions and taxes come before the ISS amount and its rate, and the discounts close the group.
// The getters are independent of one another, so no row relies on an earlier one having been
// written; the order matters for the XML alone.
inline constexpr TLinhaV2 kValores[] = {
    kBaseCalculoCRS, kIrrfIndenizacao, kValorServicos, kValorDeducoes,  kAliquotaPis,  kRetidoPis,
    kValorPis,       kAliquotaCofins,  kRetidoCofins,  kValorCofins,    kAliquotaInss, kRetidoInss,
    kValorInss,      kAliquotaIr,      kRetidoIr,      kValorIr,        kAliquotaCsll, kRetidoCsll,
    kValorCsll,      kAliquotaCpp,     kRetidoCpp,     kValorCpp,       kOutrasRetencoes, kValTotTributos,
    kValorIss,       kValorTTS,        kQuantDiarias,  kAliquota,       kDescontoIncondicionado,
    kDescontoCondicionado,
};

// ---- Tomador/Endereco ----

inline const TEndereco& EnderecoTomador(const W& w) { return w.NFSe->Tomador.Endereco; }

// This row and kLogradouroTomador read the same member under different tags. A layout uses one or
// the other, chosen by their two settings; with both on, the street appears twice.
inline constexpr TLinhaV2 kEnderecoTomador = Linha(
    {"Endereco", "#39", F::fcTexto, 1, 125, 0, {}, {[](const W& w) { return TVariant(EnderecoTomador(w).Endereco); }},
     "Endereço do Tomador"},
    Pela<&W::OcorrEnderecoTomador>());
inline constexpr TLinhaV2 kTipoLogradouroTomador = Linha(
    {"TipoLogradouro", "#39", F::fcTexto, 1, 125, 0, {},
     {[](const W& w) { return TVariant(EnderecoTomador(w).TipoLogradouro); }}, "Tipo Logradouro"},
    Pela<&W::OcorrTipoLogradouro>());
inline constexpr TLinhaV2 kLogradouroTomador = Linha(
    {"Logradouro", "#39", F::fcTexto, 1, 125, 0, {}, {[](const W& w) { return TVariant(EnderecoTomador(w).Endereco); }},
     "Logradouro"},
    Pela<&W::OcorrLogradouro>());
inline constexpr TLinhaV2 kNumeroTomador = Linha(
    {"Numero", "#40", F::fcTexto, 1, 10, 0, {}, {[](const W& w) { return TVariant(EnderecoTomador(w).Numero); }},
     "Número"});
inline constexpr TLinhaV2 kComplementoTomador = Linha(
    {"Complemento", "#41", F::fcTexto, 1, 60, 0, {},
     {[](const W& w) { return TVariant(EnderecoTomador(w).Complemento); }}, "Complemento"},
    Pela<&W::OcorrComplementoTomador>());
inline constexpr TLinhaV2 kBairroTomador = Linha(
    {"Bairro", "#42", F::fcTexto, 1, 60, 0, {}, {[](const W& w) { return TVariant(EnderecoTomador(w).Bairro); }},
     "Bairro"});
// The hyphen is removed first, so 12345-678 becomes 12345678 and meets the exact size of 8. The
// raw text would be nine characters long.
inline constexpr TLinhaV2 kCepTomador = Linha(
    {"Cep", "#45", F::fcTexto, 8, 8, 0, {},
     {[](const W& w) { return TVariant(vero::foundation::OnlyNumber(EnderecoTomador(w).CEP)); }}, "CEP"},
    Pela<&W::OcorrCepTomador>());
// The postal code where the settings move it, before the city.
inline constexpr TLinhaV2 kCepTomadorAntes = [] {
  // Copies kCepTomador under a separate setting, so the same care applies as for the service's
  // moved fields: turning this place on does not turn the last one off.
  TLinhaV2 l = kCepTomador;
  l.Ocorrencia = Pela<&W::OcorrCepTomadorAntes>();
  return l;
}();
inline constexpr TLinhaV2 kCodigoMunicipioTomador = Linha(
    {"CodigoMunicipio", "#43", F::fcTexto, 7, 7, 0, {},
     {[](const W& w) { return TVariant(vero::foundation::OnlyNumber(EnderecoTomador(w).CodigoMunicipio)); }},
     "Código do Município"});
inline constexpr TLinhaV2 kCidadeNomeTomador = Linha(
    {"CidadeNome", "#43", F::fcTexto, 1, 60, 0, {}, {[](const W& w) { return TVariant(EnderecoTomador(w).xMunicipio); }},
     "Nome da Cidade"},
    Pela<&W::OcorrCidadeNome>());
inline constexpr TLinhaV2 kUfTomador = Linha(
    {"Uf", "#44", F::fcTexto, 2, 2, 0, {}, {[](const W& w) { return TVariant(EnderecoTomador(w).UF); }},
     "Sigla do Estado"},
    Pela<&W::OcorrUfTomador>());
// The country of a taker abroad, or whenever the setting says always.
inline constexpr TLinhaV2 kCodigoPaisTomador = GrupoV2([](W& w, TVozuXmlNode& no) {
  // A group row has no occurrence function, so the setting is tested here by hand. The
  // municipality is compared on its digits, and 9999999 marks an address abroad. With 3550308 and
  // a setting of 0 the method is not called; with 3550308 and a setting of 1 it is, and it may
  // still return null.
  if (vero::foundation::OnlyNumber(EnderecoTomador(w).CodigoMunicipio) == "9999999" || w.OcorrCodigoPaisTomador == 1)
    if (auto e = w.GerarCodigoPaisTomador()) no.AppendChild(std::move(e));
});

// The postal code has two places, before the municipality and at the very end after the country.
// Number, district and municipality code have no setting, so leaving one of them out takes a table
// of the provider's own.
inline constexpr TLinhaV2 kEnderecoDoTomador[] = {
    kEnderecoTomador,   kTipoLogradouroTomador,  kLogradouroTomador, kNumeroTomador,
    kComplementoTomador, kBairroTomador,         kCepTomadorAntes,   kCodigoMunicipioTomador,
    kCidadeNomeTomador, kUfTomador,              kCodigoPaisTomador, kCepTomador,
};

// ---- Tomador ----

inline const TDadosTomador& Tomador(const W& w) { return w.NFSe->Tomador; }

inline constexpr TLinhaV2 kNifTomador = GrupoV2([](W& w, TVozuXmlNode& no) {
  const TDadosTomador& t = Tomador(w);
  // Three conditions must hold: the writer supports the element, the state is EX, and a NIF is
  // filled in. Because emptiness is ruled out here, the field can be declared with occurrence 1. A
  // domestic taker with a NIF gets no element.
  if (w.GerarNifTomador && t.Endereco.UF == "EX" && !t.IdentificacaoTomador.NIF.empty())
    if (auto e = w.AddCampo(F::fcTexto, "#38", "NifTomador", 1, 40, 1, t.IdentificacaoTomador.NIF, "NIF do Tomador"))
      no.AppendChild(std::move(e));
});
inline constexpr TLinhaV2 kRazaoSocialTomador = Linha(
    {"RazaoSocial", "#38", F::fcTexto, 1, 150, 0, {}, {[](const W& w) { return TVariant(Tomador(w).RazaoSocial); }},
     "Razão Social do Tomador"});
// The foreign address for a country other than Brazil where the version has
// it, else the address.
inline constexpr TLinhaV2 kEnderecoOuExterior = GrupoV2([](W& w, TVozuXmlNode& no) {
  // A country of 0 means it was not filled in and is treated as domestic. With the option on, 2496
  // selects the foreign address, while 0 and 1058 select the ordinary one; with the option off,
  // 2496 also gets the ordinary one. Exactly one of the two methods runs, so the address groups
  // cannot both appear.
  const int32_t pais = Tomador(w).Endereco.CodigoPais;
  auto e = w.GerarEnderecoExteriorTomador && pais != 0 && pais != 1058 ? w.GerarEnderecoExterior()
                                                                        : w.GerarEnderecoTomador();
  if (e) no.AppendChild(std::move(e));
});
// Same value as the state registration in kIdentificacaoTomador, placed directly under the taker
// and governed by another setting. A layout should enable the place its schema has.
inline constexpr TLinhaV2 kInscEstadualTomadorFinal = Linha(
    {"InscricaoEstadual", "#38", F::fcTexto, 1, 20, 0, {},
     {[](const W& w) { return TVariant(Tomador(w).IdentificacaoTomador.InscricaoEstadual); }},
     "Inscrição Estadual do Tomador"},
    Pela<&W::OcorrInscEstadualTomadorFinal>());
inline constexpr TLinhaV2 kAtualizaTomador = Linha(
    {"AtualizaTomador", "", F::fcTexto, 1, 1, 0, {},
     {[](const W& w) { return TVariant(w.Provider.SimNaoToStr(Tomador(w).AtualizaTomador)); }}, "Atualiza Tomador"},
    Pela<&W::OcorrAtualizaTomador>());
inline constexpr TLinhaV2 kTomadorExterior = Linha(
    {"TomadorExterior", "", F::fcTexto, 1, 1, 0, {},
     {[](const W& w) { return TVariant(w.Provider.SimNaoToStr(Tomador(w).TomadorExterior)); }}, "Tomador Exterior"},
    Pela<&W::OcorrTomadorExterior>());

// Identification, address and contact are built by the writer's methods, so a provider can
// override one of them and keep this table. The NIF stands before the identification group, not
// inside it.
inline constexpr TLinhaV2 kTomador[] = {
    kNifTomador,
    GrupoDe<&W::GerarIdentificacaoTomador>(),
    kRazaoSocialTomador,
    kEnderecoOuExterior,
    GrupoDe<&W::GerarContatoTomador>(),
    kInscEstadualTomadorFinal,
    kAtualizaTomador,
    kTomadorExterior,
};

// The document when there is one.
template <const TIdentificacao& (*Id)(const W&)>
constexpr TLinhaV2 CPFCNPJ() {
  // Id is a template argument naming an accessor, which lets one definition serve taker, provider
  // and intermediary without a capture. The document is bound by reference to the note's own
  // string, so nothing is copied. An empty document leaves the element out entirely, and the text
  // is handed to GerarCPFCNPJ as stored.
  return GrupoV2([](W& w, TVozuXmlNode& no) {
    const std::string& doc = Id(w).CNPJCPF;
    if (!doc.empty())
      if (auto e = w.GerarCPFCNPJ(doc)) no.AppendChild(std::move(e));
  });
}

inline const TIdentificacao& IdTomador(const W& w) { return Tomador(w).IdentificacaoTomador; }

inline constexpr TLinhaV2 kIdentificacaoTomador[] = {
    CPFCNPJ<IdTomador>(),
    Linha({"InscricaoMunicipal", "#37", F::fcTexto, 1, 15, 0, {},
           {[](const W& w) { return TVariant(IdTomador(w).InscricaoMunicipal); }}, "Inscrição Municipal do Tomador"},
          Pela<&W::OcorrInscMunicipalTomador>()),
    Linha({"InscricaoEstadual", "#38", F::fcTexto, 1, 20, 0, {},
           {[](const W& w) { return TVariant(IdTomador(w).InscricaoEstadual); }}, "Inscrição Estadual do Tomador"},
          Pela<&W::OcorrInscEstadualTomador>()),
};

inline const TContato& ContatoTomador(const W& w) { return Tomador(w).Contato; }

// Phone and area code are reduced to digits and written as separate elements, the phone first. The
// area code is not joined to the phone here, so a provider that wants one combined number needs a
// different getter.
inline constexpr TLinhaV2 kContatoTomador[] = {
    Linha({"Telefone", "#46", F::fcTexto, 1, 20, 0, {},
           {[](const W& w) { return TVariant(vero::foundation::OnlyNumber(ContatoTomador(w).Telefone)); }}, "Telefone"},
          Pela<&W::OcorrTelefoneTomador>()),
    Linha({"Ddd", "#46", F::fcTexto, 1, 3, 0, {},
           {[](const W& w) { return TVariant(vero::foundation::OnlyNumber(ContatoTomador(w).DDD)); }}, "DDD"},
          Pela<&W::OcorrDddTomador>()),
    Linha({"TipoTelefone", "#46", F::fcTexto, 1, 2, 0, {},
           {[](const W& w) { return TVariant(ContatoTomador(w).TipoTelefone); }}, "Tipo Telefone"},
          Pela<&W::OcorrTipoTelefoneTomador>()),
    Linha({"Email", "#47", F::fcTexto, 1, 80, 0, {}, {[](const W& w) { return TVariant(ContatoTomador(w).Email); }},
           "E-mail"},
          Pela<&W::OcorrEmailTomador>()),
};

// The foreign taker's country whenever it is known: a 2.04 EnderecoExterior
// without it does not pass the schema.
inline constexpr TLinhaV2 kEnderecoExterior[] = {
    GrupoDe<&W::GerarCodigoPaisTomadorExterior>(),
    Linha({"EnderecoCompletoExterior", "#39", F::fcTexto, 1, 255, 1, {},
           {[](const W& w) { return TVariant(EnderecoTomador(w).Endereco); }}, "Endereço Completo no Exterior"}),
};

// ---- Prestador, Intermediario, ConstrucaoCivil ----

inline const TIdentificacao& IdPrestador(const W& w) { return w.NFSe->Prestador.IdentificacaoPrestador; }

// Token, Senha and FraseSecreta come from the writer and not from the note, so they have to be
// assigned to the writer before the group is generated. Each has its own setting, as they belong
// to layouts that expect access data inside the provider's group. The municipal registration has
// no setting and is written when filled.
inline constexpr TLinhaV2 kPrestador[] = {
    CPFCNPJ<IdPrestador>(),
    Linha({"RazaoSocial", "", F::fcTexto, 1, 150, 0, {},
           {[](const W& w) { return TVariant(w.NFSe->Prestador.RazaoSocial); }}, "Razão Social do Prestador"},
          Pela<&W::OcorrRazaoSocialPrestador>()),
    Linha({"InscricaoMunicipal", "#35", F::fcTexto, 1, 15, 0, {},
           {[](const W& w) { return TVariant(IdPrestador(w).InscricaoMunicipal); }}, "Inscrição Municipal"}),
    Linha({"Token", "", F::fcTexto, 1, 255, 0, {}, {[](const W& w) { return TVariant(w.WSChaveAcesso); }}, "Token"},
          Pela<&W::OcorrToken>()),
    Linha({"Senha", "", F::fcTexto, 1, 255, 0, {}, {[](const W& w) { return TVariant(w.WSSenha); }}, "Senha"},
          Pela<&W::OcorrSenha>()),
    Linha({"FraseSecreta", "", F::fcTexto, 1, 255, 0, {}, {[](const W& w) { return TVariant(w.WSFraseSecr); }},
           "Frase Secreta"},
          Pela<&W::OcorrFraseSecreta>()),
};

inline const TDadosIntermediario& Intermediario(const W& w) { return w.NFSe->Intermediario; }
inline const TIdentificacao& IdIntermediario(const W& w) { return Intermediario(w).IdentificacaoIntermediario; }

// The intermediary's document and municipal registration come from the writer's identification
// method, so an override there does not disturb the name and municipality that follow.
inline constexpr TLinhaV2 kIntermediario[] = {
    GrupoDe<&W::GerarIdentificacaoIntermediarioServico>(),
    Linha({"RazaoSocial", "#48", F::fcTexto, 1, 150, 0, {},
           {[](const W& w) { return TVariant(Intermediario(w).RazaoSocial); }}, "Razão Social do Intermediário"},
          Pela<&W::OcorrRazaoSocialIntermediario>()),
    Linha({"CodigoMunicipio", "#50", F::fcTexto, 7, 7, 0, {},
           {[](const W& w) { return TVariant(vero::foundation::OnlyNumber(Intermediario(w).CodigoMunicipio)); }},
           "Código do Município do Intermediário"},
          Pela<&W::OcorrCodigoMunicipioIntermediario>()),
};

inline constexpr TLinhaV2 kIdentificacaoIntermediario[] = {
    CPFCNPJ<IdIntermediario>(),
    Linha({"InscricaoMunicipal", "#49", F::fcTexto, 1, 15, 0, {},
           {[](const W& w) { return TVariant(IdIntermediario(w).InscricaoMunicipal); }},
           "Inscrição Municipal do Intermediário"},
          Pela<&W::OcorrInscMunicipalIntermediario>()),
};

// Each written only when filled, and then required.
inline constexpr TLinhaV2 kConstrucaoCivil[] = {
    Linha({"CodigoObra", "#51", F::fcTexto, 1, 15, 0, {},
           {[](const W& w) { return TVariant(w.NFSe->ConstrucaoCivil.CodigoObra); }}, "Código da Obra"},
          [](const W& w) { return static_cast<int16_t>(w.NFSe->ConstrucaoCivil.CodigoObra.empty() ? 0 : 1); }),
    Linha({"Art", "#52", F::fcTexto, 1, 15, 0, {}, {[](const W& w) { return TVariant(w.NFSe->ConstrucaoCivil.Art); }},
           "Art"},
          [](const W& w) { return static_cast<int16_t>(w.NFSe->ConstrucaoCivil.Art.empty() ? 0 : 1); }),
};

// ---- Rps ----

inline constexpr TLinhaV2 kIdentificacaoRps[] = {
    Linha({"Numero", "#1", F::fcTexto, 1, 15, 1, {},
           {[](const W& w) { return TVariant(vero::foundation::OnlyNumber(w.NFSe->IdentificacaoRps.Numero)); }},
           "Numero do RPS"}),
    Linha({"Serie", "#2", F::fcTexto, 1, 5, 1, {}, {[](const W& w) { return TVariant(w.NFSe->IdentificacaoRps.Serie); }},
           "Serie do RPS"},
          Pela<&W::OcorrSerieRps>()),
    GrupoDe<&W::GerarTipoRps>(),
};

// All three fields are required and none has a setting, so the table itself makes no allowance for
// a note that replaces nothing; that has to be decided before it is applied. The type is converted
// here directly, whereas kIdentificacaoRps leaves its type to GerarTipoRps, so an override of that
// method does not reach this one.
inline constexpr TLinhaV2 kRpsSubstituido[] = {
    Linha({"Numero", "#10", F::fcTexto, 1, 15, 1, {},
           {[](const W& w) { return TVariant(vero::foundation::OnlyNumber(w.NFSe->RpsSubstituido.Numero)); }},
           "Numero do RPS Substituido"}),
    Linha({"Serie", "#11", F::fcTexto, 1, 5, 1, {}, {[](const W& w) { return TVariant(w.NFSe->RpsSubstituido.Serie); }},
           "Serie do RPS Substituido"}),
    Linha({"Tipo", "#12", F::fcTexto, 1, 1, 1, {},
           {[](const W& w) { return TVariant(w.Provider.TipoRPSToStr(w.NFSe->RpsSubstituido.Tipo)); }},
           "Tipo do RPS Substituido"}),
};

// The issue date in the writer's format.
inline constexpr TLinhaV2 kRps[] = {
    GrupoDe<&W::GerarIdentificacaoRPS>(),
    [] {
      TLinhaV2 l = Linha({"DataEmissao", "#4", F::fcData, 10, 10, 1, {},
                          {[](const W& w) { return TVariant::DataHora(w.NFSe->DataEmissao); }}, "Data de Emissão"});
      // Just the format changes; the sizes in the row stay as declared. The getter passes the full
      // date and time, so a format that includes the time has it available.
      l.Ajustar = [](const W& w, C& c) { c.Formato = w.FormatoEmissao; };
      return l;
    }(),
    GrupoDe<&W::GerarStatus>(),
    GrupoDe<&W::GerarRPSSubstituido>(),
};

// ---- InfDeclaracaoPrestacaoServico ----

inline constexpr TLinhaV2 kIdDeclaracao = Linha(
    {"Id", "", F::fcTexto, 1, 15, 0, {}, {[](const W& w) { return TVariant(w.NFSe->InfID.ID); }}, ""},
    Pela<&W::OcorrIdDeclaracao>());
// The RPS of a numbered note.
inline constexpr TLinhaV2 kRpsDaDeclaracao = GrupoV2([](W& w, TVozuXmlNode& no) {
  // Both tests are needed: the option says whether the layout nests the RPS in the declaration,
  // and the number says whether the note has one. An empty number skips the group even with the
  // option on, so no RPS without a number is written.
  if (w.GerarRpsNaDeclaracao && !w.NFSe->IdentificacaoRps.Numero.empty())
    if (auto e = w.GerarRps()) no.AppendChild(std::move(e));
});
// Its format is the writer's option.
inline constexpr TLinhaV2 kCompetencia = [] {
  // The occurrence follows a setting and the format follows another, so a provider can drop the
  // element or change its form independently. The issue date has its own format option, and
  // changing one leaves the other alone.
  TLinhaV2 l = Linha({"Competencia", "#4", F::fcData, 10, 10, 1, {},
                      {[](const W& w) { return TVariant::DataHora(w.NFSe->Competencia); }}, "Competencia"},
                     Pela<&W::OcorrCompetencia>());
  l.Ajustar = [](const W& w, C& c) { c.Formato = w.FormatoCompetencia; };
  return l;
}();
inline constexpr TLinhaV2 kItemListaServicoDeclaracao = GrupoV2([](W& w, TVozuXmlNode& no) {
  // The method returns several nodes, which are appended in order with null entries skipped, so a
  // service list item can expand to more than one element at this point.
  for (auto& e : w.GerarItemListaServico())
    if (e) no.AppendChild(std::move(e));
});
// The event after one group or the other, as the settings say.
inline constexpr TLinhaV2 kEventoAposConstrucao = GrupoV2([](W& w, TVozuXmlNode& no) {
  // The two event rows test separate flags and call the same method. Set one flag at most: with
  // both set, the event is written here and again after the tax incentive.
  if (w.GerarEventoAposConstrucao)
    if (auto e = w.GerarEvento()) no.AppendChild(std::move(e));
});
inline constexpr TLinhaV2 kEventoAposIncentivo = GrupoV2([](W& w, TVozuXmlNode& no) {
  if (w.GerarEventoAposIncentivo)
    if (auto e = w.GerarEvento()) no.AppendChild(std::move(e));
});
inline constexpr TLinhaV2 kRegimeEspecialTributacao = Linha(
    {"RegimeEspecialTributacao", "#6", F::fcTexto, 1, 2, 0, {},
     {[](const W& w) { return TVariant(w.Provider.RegimeEspecialTributacaoToStr(w.NFSe->RegimeEspecialTributacao)); }},
     "Regime Especial de Tributação"},
    Pela<&W::OcorrRegimeEspecialTributacao>());
// This conversion is a static function of VozuNFSeXConversao, whereas the neighbouring rows ask
// the writer's Provider. A provider with its own operation codes therefore has to replace the
// getter with ComValor; changing its conversions has no effect here.
inline constexpr TLinhaV2 kNaturezaOperacao = Linha(
    {"NaturezaOperacao", "#7", F::fcTexto, 1, 3, 0, {},
     {[](const W& w) { return TVariant(VozuNFSeXConversao::NaturezaOperacaoToStr(w.NFSe->NaturezaOperacao)); }},
     "Natureza da Operação"},
    Pela<&W::OcorrNaturezaOperacao>());
inline constexpr TLinhaV2 kOptanteSimplesNacional = Linha(
    {"OptanteSimplesNacional", "#7", F::fcTexto, 1, 1, 1, {},
     {[](const W& w) { return TVariant(w.Provider.SimNaoToStr(w.NFSe->OptanteSimplesNacional)); }},
     "Optante Simples Nacional"},
    Pela<&W::OcorrOptanteSimplesNacional>());
// The tag and the member differ in name: the value is the note's IncentivadorCultural flag,
// written with the provider's yes/no codes.
inline constexpr TLinhaV2 kIncentivoFiscal = Linha(
    {"IncentivoFiscal", "#8", F::fcTexto, 1, 1, 1, {},
     {[](const W& w) { return TVariant(w.Provider.SimNaoToStr(w.NFSe->IncentivadorCultural)); }}, "Incentivo Fiscal"},
    Pela<&W::OcorrIncentivoFiscal>());

// A tax-burden amount of the note.
template <double TNFSe::*M>
TVariant Carga(const W& w) {
  // Works as Valor does, but on members of the note itself instead of its service values, and it
  // serves percentages and amounts alike; the row's sizes tell them apart.
  return TVariant(w.NFSe->*M);
}
// Three pairs follow, overall, municipal and state, each a percentage and then an amount. All six
// have separate settings and no row derives its number from another, so the note must already hold
// both figures of a pair.
inline constexpr TLinhaV2 kPercentualCargaTributaria =
    Linha({"PercentualCargaTributaria", "", F::fcDecimal2, 1, 5, 0, {}, {Carga<&TNFSe::PercentualCargaTributaria>},
           "Percentual Carga Tributaria"},
          Pela<&W::OcorrPercentualCargaTributaria>());
inline constexpr TLinhaV2 kValorCargaTributaria =
    Linha({"ValorCargaTributaria", "", F::fcDecimal2, 1, 15, 0, {}, {Carga<&TNFSe::ValorCargaTributaria>},
           "Valor Carga Tributaria"},
          Pela<&W::OcorrValorCargaTributaria>());
inline constexpr TLinhaV2 kPercentualCargaTributariaMunicipal =
    Linha({"PercentualCargaTributariaMunicipal", "", F::fcDecimal2, 1, 5, 0, {},
           {Carga<&TNFSe::PercentualCargaTributariaMunicipal>}, "Percentual Carga Tributaria Municipal"},
          Pela<&W::OcorrPercentualCargaTributariaMunicipal>());
inline constexpr TLinhaV2 kValorCargaTributariaMunicipal =
    Linha({"ValorCargaTributariaMunicipal", "", F::fcDecimal2, 1, 15, 0, {},
           {Carga<&TNFSe::ValorCargaTributariaMunicipal>}, "Valor Carga Tributaria Municipal"},
          Pela<&W::OcorrValorCargaTributariaMunicipal>());
inline constexpr TLinhaV2 kPercentualCargaTributariaEstadual =
    Linha({"PercentualCargaTributariaEstadual", "", F::fcDecimal2, 1, 5, 0, {},
           {Carga<&TNFSe::PercentualCargaTributariaEstadual>}, "Percentual Carga Tributaria Estadual"},
          Pela<&W::OcorrPercentualCargaTributariaEstadual>());
inline constexpr TLinhaV2 kValorCargaTributariaEstadual =
    Linha({"ValorCargaTributariaEstadual", "", F::fcDecimal2, 1, 15, 0, {},
           {Carga<&TNFSe::ValorCargaTributariaEstadual>}, "Valor Carga Tributaria Estadual"},
          Pela<&W::OcorrValorCargaTributariaEstadual>());
// Unlike kOutrasInformacoesServico, this row belongs to the declaration; the two share the text
// but not the setting.
inline constexpr TLinhaV2 kOutrasInformacoes = Linha(
    {"OutrasInformacoes", "", F::fcTexto, 1, 255, 0, {},
     {[](const W& w) { return TVariant(w.TextoComQuebras(w.NFSe->OutrasInformacoes)); }}, "Outras Informações"},
    Pela<&W::OcorrOutrasInformacoes>());
inline constexpr TLinhaV2 kInformacoesComplementares = Linha(
    {"InformacoesComplementares", "", F::fcTexto, 1, 255, 0, {},
     {[](const W& w) { return TVariant(w.TextoComQuebras(w.NFSe->InformacoesComplementares)); }},
     "Informações Complementares"},
    Pela<&W::OcorrInformacoesComplementares>());

// An integer of the note.
template <int32_t TNFSe::*M>
TVariant Inteiro(const W& w) {
  return TVariant(w.NFSe->*M);
}
inline constexpr TLinhaV2 kTipoNota = Linha(
    {"TipoNota", "", F::fcInteiro, 1, 3, 0, {}, {Inteiro<&TNFSe::TipoNota>}, "Tipo Nota"}, Pela<&W::OcorrTipoNota>());
inline constexpr TLinhaV2 kSiglaUF = Linha(
    {"SiglaUF", "", F::fcTexto, 2, 2, 0, {}, {[](const W& w) { return TVariant(w.NFSe->SiglaUF); }}, "Sigla UF"},
    Pela<&W::OcorrSiglaUF>());
inline constexpr TLinhaV2 kIdCidade = Linha(
    {"IdCidade", "", F::fcInteiro, 7, 7, 0, {},
     {[](const W& w) {
       // The city is taken from the service's municipality code, so the note has no separate field
       // to fill. The text is parsed as it stands: 3550308 gives that number, and empty text or
       // text that is not a plain integer gives 0.
       return TVariant(static_cast<int32_t>(vero::rtl::StrToInt64Def(Servico(w).CodigoMunicipio, 0)));
     }},
     "Id Cidade"},
    Pela<&W::OcorrIdCidade>());
inline constexpr TLinhaV2 kEspecieDocumento =
    Linha({"EspecieDocumento", "", F::fcInteiro, 1, 3, 0, {}, {Inteiro<&TNFSe::EspecieDocumento>}, "Especie Documento"},
          Pela<&W::OcorrEspecieDocumento>());
inline constexpr TLinhaV2 kSerieTalonario =
    Linha({"SerieTalonario", "", F::fcInteiro, 1, 3, 0, {}, {Inteiro<&TNFSe::SerieTalonario>}, "Serie Talonario"},
          Pela<&W::OcorrSerieTalonario>());
inline constexpr TLinhaV2 kFormaPagamento =
    Linha({"FormaPagamento", "", F::fcInteiro, 1, 3, 0, {}, {Inteiro<&TNFSe::FormaPagamento>}, "Forma Pagamento"},
          Pela<&W::OcorrFormaPagamento>());
inline constexpr TLinhaV2 kNumeroParcelas =
    Linha({"NumeroParcelas", "", F::fcInteiro, 1, 3, 0, {}, {Inteiro<&TNFSe::NumeroParcelas>}, "Numero Parcelas"},
          Pela<&W::OcorrNumeroParcelas>());
inline constexpr TLinhaV2 kProducao = Linha(
    {"Producao", "", F::fcTexto, 1, 1, 0, {},
     {[](const W& w) { return TVariant(w.Provider.SimNaoToStr(w.NFSe->Producao)); }}, "Produção"},
    Pela<&W::OcorrProducao>());
// Has no Ajustar, so its date format is fixed by the row and does not follow the writer's options
// for the issue date or the competence.
inline constexpr TLinhaV2 kDataPagamento = Linha(
    {"DataPagamento", "", F::fcData, 10, 10, 0, {},
     {[](const W& w) { return TVariant::DataHora(w.NFSe->DataPagamento); }}, "Data do Pagamento"},
    Pela<&W::OcorrDataPagamento>());

// The outermost of these groups, from which the nested ones are reached through the writer's
// methods. The RPS, when nested, precedes the competence, and the events are the one group with
// two possible places. Most of the rows between the tax incentive and the payment date exist for
// particular layouts and depend on their settings, so a new element goes at the position its
// schema demands, with a setting that leaves the other writers' output unchanged.
inline constexpr TLinhaV2 kDeclaracao[] = {
    kIdDeclaracao,
    kRpsDaDeclaracao,
    GrupoDe<&W::GerarListaServicos>(),
    kCompetencia,
    GrupoDe<&W::GerarServico>(),
    kItemListaServicoDeclaracao,
    GrupoDe<&W::GerarPrestador>(),
    GrupoDe<&W::GerarTomador>(),
    GrupoDe<&W::GerarIntermediarioServico>(),
    GrupoDe<&W::GerarConstrucaoCivil>(),
    kEventoAposConstrucao,
    kRegimeEspecialTributacao,
    kNaturezaOperacao,
    kOptanteSimplesNacional,
    kIncentivoFiscal,
    kEventoAposIncentivo,
    kPercentualCargaTributaria,
    kValorCargaTributaria,
    kPercentualCargaTributariaMunicipal,
    kValorCargaTributariaMunicipal,
    kPercentualCargaTributariaEstadual,
    kValorCargaTributariaEstadual,
    kOutrasInformacoes,
    kInformacoesComplementares,
    kTipoNota,
    kSiglaUF,
    kIdCidade,
    kEspecieDocumento,
    kSerieTalonario,
    kFormaPagamento,
    kNumeroParcelas,
    kProducao,
    kDataPagamento,
    GrupoDe<&W::GerarValoresServicoNfse>(),
    GrupoDe<&W::GerarQuartos>(),
};

}  // namespace vero::documents::nfse::abrasfv2
