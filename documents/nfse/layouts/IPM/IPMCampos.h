#pragma once
// The element tables of IPM's flat "nfse" document, in document order, and
// the IBS/CBS totals group its two layouts share. Rows whose occurrence is
// kOcorrTomador take the writer's taker occurrence setting.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::ipm {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

inline constexpr int16_t kOcorrTomador = 2;

// The four-digit TOM code of an IBGE code (a text that is no number is 0).
inline std::string CodigoTOM(const std::string& ibge) {
  return VozuNFSeXConversao::CodIBGEToCodTOM(static_cast<int32_t>(vero::rtl::StrToIntDef(vero::rtl::Trim(ibge), 0)));
}

using N = TNFSe;
inline constexpr TDescricaoCampo<N> kRps[] = {
    {"nro_recibo_provisorio", "#1", F::fcTexto, 1, 12, 1, {},
     Escrito<N>([](const N& n) { return TVariant(n.IdentificacaoRps.Numero); }), "Numero do RPS"},
    {"serie_recibo_provisorio", "#1", F::fcTexto, 1, 2, 1, {},
     Escrito<N>([](const N& n) { return TVariant(n.IdentificacaoRps.Serie); }), "Serie do RPS"},
    {"data_emissao_recibo_provisorio", "#1", F::fcDataBr, 1, 10, 1, {},
     Escrito<N>([](const N& n) { return TVariant::DataHora(n.DataEmissaoRps); }), "Data de emissão"},
    {"hora_emissao_recibo_provisorio", "#1", F::fcTexto, 1, 8, 1, {},
     Escrito<N>([](const N& n) { return TVariant(vero::rtl::FormatDateTime("hh:nn:ss", n.DataEmissaoRps)); }),
     "Hora de emissão"},
};

// "nf" of a cancelled note starts with these two.
inline constexpr TDescricaoCampo<N> kNfCancelada[] = {
    {"numero", "#1", F::fcTexto, 0, 9, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Numero); }), ""},
    {"situacao", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<N>([](const N&) { return TVariant("C"); }), ""},
};

inline constexpr TDescricaoCampo<N> kNf[] = {
    {"data_fato_gerador", "#1", F::fcDataBr, 1, 10, 0, {},
     Escrito<N>([](const N& n) { return TVariant::DataHora(n.Competencia); }), "Data de emissão"},
    {"valor_total", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorServicos); }), "Valor do Serviço"},
    {"valor_desconto", "#1", F::fcDecimal2, 1, 15, 0, {},
     Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.DescontoIncondicionado); }), "Valor do desconto"},
    {"valor_ir", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorIr); }), ""},
    {"valor_inss", "#1", F::fcDecimal2, 1, 15, 0, {},
     Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorInss); }), ""},
    {"valor_contribuicao_social", "#1", F::fcDecimal2, 1, 15, 0, {},
     Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorCsll); }), ""},
    {"valor_rps", "#1", F::fcDecimal2, 1, 15, 0, {},
     Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.OutrasRetencoes); }), ""},
};

using V = TValores;
inline constexpr TDescricaoCampo<V> kPisCofins[] = {
    {"cst", "#", F::fcTexto, 1, 2, 1, {},
     Escrito<V>([](const V& v) { return TVariant(VozuNFSeXConversao::CSTPisToStr(v.CSTPis)); }), ""},
    {"tipo_retencao", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<V>([](const V& v) { return TVariant(VozuNFSeXConversao::tpRetPisCofinsToStr(v.tribFed.tpRetPisCofins)); }),
     ""},
    {"base_calculo", "#", F::fcDecimal2, 1, 15, 0, {}, Membro<&V::BaseCalculo>(), ""},
    {"aliquota_pis", "#", F::fcDecimal2, 1, 15, 0, {}, Membro<&V::AliquotaPis>(), ""},
    {"aliquota_cofins", "#", F::fcDecimal2, 1, 15, 0, {}, Membro<&V::AliquotaCofins>(), ""},
};

inline constexpr TDescricaoCampo<V> kPisCofinsValores[] = {
    {"valor_pis", "#1", F::fcDecimal2, 1, 15, 0, {}, Membro<&V::ValorPis>(), "Valor do PIS"},
    {"valor_cofins", "#1", F::fcDecimal2, 1, 15, 0, {}, Membro<&V::ValorCofins>(), "Valor do COFINS"},
};

inline constexpr TDescricaoCampo<N> kObservacao[] = {
    {"observacao", "#1", F::fcTexto, 1, 1000, 0, {}, Escrito<N>([](const N& n) { return TVariant(n.OutrasInformacoes); }),
     "Outras Informações"},
};

using P = TDadosPrestador;
inline constexpr TDescricaoCampo<P> kPrestador[] = {
    {"cpfcnpj", "#1", F::fcTexto, 11, 14, 1, {},
     Escrito<P>([](const P& p) { return TVariant(fnd::OnlyNumber(p.IdentificacaoPrestador.CNPJCPF)); }), "CNPJ(MF)"},
    {"cidade", "#1", F::fcTexto, 1, 9, 0, {},
     Escrito<P>([](const P& p) { return TVariant(CodigoTOM(p.Endereco.CodigoMunicipio)); }), ""},
};

using T = TDadosTomador;
inline bool Estrangeiro(const T& t) { return !vero::rtl::Trim(t.IdentificacaoTomador.DocEstrangeiro).empty(); }

inline constexpr TDescricaoCampo<T> kTomadorExterior[] = {
    {"tipo", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<T>([](const T&) { return TVariant("E"); }), ""},
    {"identificador", "#1", F::fcTexto, 1, 20, 1, {},
     Escrito<T>([](const T& t) { return TVariant(vero::rtl::Trim(t.IdentificacaoTomador.DocEstrangeiro)); }), ""},
    {"estado", "#1", F::fcTexto, 1, 100, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.UF); }), ""},
    {"pais", "#1", F::fcTexto, 1, 100, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.xPais); }), ""},
};

inline constexpr TDescricaoCampo<T> kTomadorNacional[] = {
    {"tipo", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<T>([](const T& t) {
       const bool fisica = static_cast<int>(t.IdentificacaoTomador.TipoPessoa) < 2 &&
                           fnd::OnlyNumber(t.IdentificacaoTomador.CNPJCPF).size() < 14;
       return TVariant(fisica ? "F" : "J");
     }),
     ""},
    {"cpfcnpj", "#1", F::fcTexto, 1, 14, kOcorrTomador, {},
     Escrito<T>([](const T& t) { return TVariant(fnd::OnlyNumber(t.IdentificacaoTomador.CNPJCPF)); }), "CNPJ(MF)"},
    {"ie", "#1", F::fcTexto, 0, 16, kOcorrTomador, {},
     Escrito<T>([](const T& t) { return TVariant(fnd::OnlyNumber(t.IdentificacaoTomador.InscricaoEstadual)); }),
     "Inscrição Estadual"},
};

inline constexpr TDescricaoCampo<T> kTomadorMeio[] = {
    {"nome_razao_social", "#1", F::fcTexto, 1, 100, kOcorrTomador, {}, Membro<&T::RazaoSocial>(),
     "Razão social ou Nome"},
    {"sobrenome_nome_fantasia", "#1", F::fcTexto, 1, 100, kOcorrTomador, {}, Membro<&T::NomeFantasia>(), ""},
    {"logradouro", "#1", F::fcTexto, 1, 70, kOcorrTomador, {},
     Escrito<T>([](const T& t) { return TVariant(t.Endereco.Endereco); }), "Logradouro"},
    {"email", "#1", F::fcTexto, 1, 100, kOcorrTomador, {}, Escrito<T>([](const T& t) { return TVariant(t.Contato.Email); }),
     ""},
    {"numero_residencia", "#1", F::fcTexto, 1, 8, 0, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.Numero); }),
     "Número do Logradouro"},
    {"complemento", "#1", F::fcTexto, 1, 50, kOcorrTomador, {},
     Escrito<T>([](const T& t) { return TVariant(t.Endereco.Complemento); }), "Complemento"},
    {"ponto_referencia", "#1", F::fcTexto, 1, 100, kOcorrTomador, {},
     Escrito<T>([](const T& t) { return TVariant(t.Endereco.PontoReferencia); }), ""},
    {"bairro", "#1", F::fcTexto, 1, 30, kOcorrTomador, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.Bairro); }),
     "Bairro"},
};

inline constexpr TDescricaoCampo<T> kCidadeExterior{
    "cidade", "#1", F::fcTexto, 1, 100, kOcorrTomador, {},
    Escrito<T>([](const T& t) { return TVariant(t.Endereco.xMunicipio); }), ""};
inline constexpr TDescricaoCampo<T> kCidadeNacional{
    "cidade", "#1", F::fcTexto, 1, 9, kOcorrTomador, {},
    Escrito<T>([](const T& t) { return TVariant(CodigoTOM(t.Endereco.CodigoMunicipio)); }), ""};

// The three telephone pairs the document keeps a place for; only the
// commercial one has data.
inline constexpr TDescricaoCampo<T> kTomadorFim[] = {
    {"cep", "#1", F::fcTexto, 1, 8, kOcorrTomador, {},
     Escrito<T>([](const T& t) { return TVariant(fnd::OnlyNumber(t.Endereco.CEP)); }), ""},
    {"ddd_fone_comercial", "#1", F::fcTexto, 1, 3, kOcorrTomador, {},
     Escrito<T>([](const T& t) { return TVariant(t.Contato.DDD); }), "DDD"},
    {"fone_comercial", "#1", F::fcTexto, 1, 9, kOcorrTomador, {},
     Escrito<T>([](const T& t) { return TVariant(t.Contato.Telefone); }), ""},
    {"ddd_fone_residencial", "#1", F::fcTexto, 1, 3, kOcorrTomador, {}, Escrito<T>([](const T&) { return TVariant(""); }), ""},
    {"fone_residencial", "#1", F::fcTexto, 1, 9, kOcorrTomador, {}, Escrito<T>([](const T&) { return TVariant(""); }), ""},
    {"ddd_fax", "#1", F::fcTexto, 1, 3, kOcorrTomador, {}, Escrito<T>([](const T&) { return TVariant(""); }), ""},
    {"fone_fax", "#1", F::fcTexto, 1, 9, kOcorrTomador, {}, Escrito<T>([](const T&) { return TVariant(""); }), ""},
};

// One "lista" entry: the item with what it takes from the note.
struct TListaIPM {
  const TNFSe* Nota;
  const TItemServicoCollectionItem* Item;
  std::string TributaMunicipio;
  std::string Descritivo;
};

using L = TListaIPM;
inline constexpr TDescricaoCampo<L> kListaAntes[] = {
    {"tributa_municipio_prestador", "#", F::fcTexto, 1, 1, 1, {},
     Escrito<L>([](const L& l) { return TVariant(l.TributaMunicipio); }), ""},
    {"codigo_local_prestacao_servico", "#", F::fcTexto, 1, 9, 1, {},
     Escrito<L>([](const L& l) { return TVariant(CodigoTOM(l.Item->CodMunPrestacao)); }), ""},
    {"unidade_codigo", "#", F::fcTexto, 1, 9, 0, {},
     Escrito<L>([](const L& l) { return TVariant(VozuNFSeXConversao::UnidadeToStr(l.Item->TipoUnidade)); }), ""},
    {"unidade_quantidade", "#", F::fcDecimal10, 1, 15, 0, {}, Escrito<L>([](const L& l) { return TVariant(l.Item->Quantidade); }),
     ""},
    {"unidade_valor_unitario", "#", F::fcDecimal10, 1, 15, 0, {},
     Escrito<L>([](const L& l) { return TVariant(l.Item->ValorUnitario); }), ""},
    {"codigo_item_lista_servico", "#", F::fcTexto, 1, 9, 1, {},
     Escrito<L>([](const L& l) { return TVariant(fnd::OnlyNumber(l.Item->ItemListaServico)); }), ""},
    {"codigo_nbs", "#", F::fcTexto, 1, 9, 0, {},
     Escrito<L>([](const L& l) { return TVariant(fnd::OnlyNumber(l.Nota->Servico.CodigoNBS)); }), ""},
};

// Its occurrence is the writer's setting.
inline constexpr TDescricaoCampo<L> kCodigoAtividade{
    "codigo_atividade", "#", F::fcTexto, 1, 9, -1, {},
    Escrito<L>([](const L& l) { return TVariant(fnd::OnlyNumber(l.Item->CodigoCnae)); }), ""};

inline constexpr TDescricaoCampo<L> kListaDepois[] = {
    {"descritivo", "#", F::fcTexto, 1, 1000, 1, {}, Escrito<L>([](const L& l) { return TVariant(l.Descritivo); }), ""},
    {"aliquota_item_lista_servico", "#", F::fcDecimal4, 1, 15, 1, {},
     Escrito<L>([](const L& l) {
       return TVariant(l.Item->Aliquota != 0 ? l.Item->Aliquota : l.Nota->Servico.Valores.Aliquota);
     }),
     ""},
    {"situacao_tributaria", "#", F::fcInteiro, 1, 4, 1, {},
     Escrito<L>([](const L& l) { return TVariant(static_cast<int>(l.Item->SituacaoTributaria)); }), ""},
    {"valor_tributavel", "#", F::fcDecimal2, 1, 15, 0, {}, Escrito<L>([](const L& l) { return TVariant(l.Item->ValorTributavel); }),
     ""},
    {"valor_deducao", "#", F::fcDecimal2, 1, 15, 0, {}, Escrito<L>([](const L& l) { return TVariant(l.Item->ValorDeducoes); }), ""},
    {"valor_desconto_incondicional", "#", F::fcDecimal2, 1, 15, 0, {},
     Escrito<L>([](const L& l) { return TVariant(l.Item->DescontoIncondicionado); }), ""},
    // Always there for the situations 3 and 4 (see the writer).
    {"valor_issrf", "#", F::fcDecimal2, 1, 15, 0, {}, Escrito<L>([](const L& l) { return TVariant(l.Item->ValorISSRetido); }),
     "Valor do Imposto sobre Serviço"},
    {"cno", "#", F::fcTexto, 1, 15, 0, {}, Escrito<L>([](const L& l) { return TVariant(l.Item->CodCNO); }), ""},
};

using Gn = TGenericosCollectionItem;
inline constexpr TDescricaoCampo<Gn> kLinha[] = {
    {"titulo", "#", F::fcTexto, 1, 50, 0, {}, Membro<&Gn::Titulo>(), "Título do campo livre"},
    {"descricao", "#", F::fcTexto, 1, 200, 0, {}, Membro<&Gn::Descricao>(), "Conteúdo do campo livre."},
};

using Pc = TParcelasCollectionItem;
inline constexpr TDescricaoCampo<Pc> kParcela[] = {
    {"numero", "#", F::fcTexto, 1, 2, 1, {}, Membro<&Pc::Parcela>(), ""},
    {"valor", "#", F::fcDecimal2, 1, 15, 1, {}, Membro<&Pc::Valor>(), ""},
    {"data_vencimento", "#", F::fcDataBr, 10, 10, 1, {}, Data<&Pc::DataVencimento>(), ""},
};

// ---- the IBS/CBS totals of the issued note ----

inline constexpr TDescricaoCampo<TIBSCBSNfse> kTotaisRaiz[] = {
    {"pRedutor", "#1", F::fcDecimal2, 1, 2, 1, {}, Membro<&TIBSCBSNfse::pRedutor>(), ""},
};
inline constexpr TDescricaoCampo<TvaloresIBSCBS> kTotaisValores[] = {
    {"vBC", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TvaloresIBSCBS::vBC>(), ""},
};
inline constexpr TDescricaoCampo<TUF> kTotaisUF[] = {
    {"pIBSUF", "#1", F::fcDecimal2, 1, 2, 1, {}, Membro<&TUF::pIBSUF>(), ""},
    {"pRedAliqUF", "#1", F::fcDecimal2, 1, 3, 1, {}, Membro<&TUF::pRedAliqUF>(), ""},
    {"pAliqEfetUF", "#1", F::fcDecimal2, 1, 2, 1, {}, Membro<&TUF::pAliqEfetUF>(), ""},
};
inline constexpr TDescricaoCampo<TMun> kTotaisMun[] = {
    {"pIBSMun", "#1", F::fcDecimal2, 1, 2, 1, {}, Membro<&TMun::pIBSMun>(), ""},
    {"pRedAliqMun", "#1", F::fcDecimal2, 1, 3, 1, {}, Membro<&TMun::pRedAliqMun>(), ""},
    {"pAliqEfetMun", "#1", F::fcDecimal2, 1, 2, 1, {}, Membro<&TMun::pAliqEfetMun>(), ""},
};
inline constexpr TDescricaoCampo<TFed> kTotaisFed[] = {
    {"pCBS", "#1", F::fcDecimal2, 1, 2, 1, {}, Membro<&TFed::pCBS>(), ""},
    {"pRedAliqCBS", "#1", F::fcDecimal2, 1, 3, 1, {}, Membro<&TFed::pRedAliqCBS>(), ""},
    {"pAliqEfetCBS", "#1", F::fcDecimal2, 1, 2, 1, {}, Membro<&TFed::pAliqEfetCBS>(), ""},
};
inline constexpr TDescricaoCampo<TtotCIBS> kTotaisTot[] = {
    {"vTotNF", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TtotCIBS::vTotNF>(), ""},
};
inline constexpr TDescricaoCampo<TgIBS> kTotaisGIBS[] = {
    {"vIBSTot", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBS::vIBSTot>(), ""},
};
inline constexpr TDescricaoCampo<TgIBSCredPres> kTotaisIBSCredPres[] = {
    {"pCredPresIBS", "#1", F::fcDecimal2, 1, 2, 1, {}, Membro<&TgIBSCredPres::pCredPresIBS>(), ""},
    {"vCredPresIBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBSCredPres::vCredPresIBS>(), ""},
};
inline constexpr TDescricaoCampo<TgIBSUFTot> kTotaisIBSUF[] = {
    {"vDifUF", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBSUFTot::vDifUF>(), ""},
    {"vIBSUF", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBSUFTot::vIBSUF>(), ""},
};
inline constexpr TDescricaoCampo<TgIBSMunTot> kTotaisIBSMun[] = {
    {"vDifMun", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBSMunTot::vDifMun>(), ""},
    {"vIBSMun", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBSMunTot::vIBSMun>(), ""},
};
inline constexpr TDescricaoCampo<TgCBSCredPres> kTotaisCBSCredPres[] = {
    {"pCredPresCBS", "#1", F::fcDecimal2, 1, 2, 1, {}, Membro<&TgCBSCredPres::pCredPresCBS>(), ""},
    {"vCredPresCBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgCBSCredPres::vCredPresCBS>(), ""},
};
inline constexpr TDescricaoCampo<TgCBS> kTotaisGCBS[] = {
    {"vDifCBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgCBS::vDifCBS>(), ""},
    {"vCBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgCBS::vCBS>(), ""},
};

// The whole "IBSCBS" totals group, every value always written.
inline std::unique_ptr<TVozuXmlNode> GerarTotaisIBSCBS(TVozuXmlWriter& w, const TIBSCBSNfse& t) {
  auto no = GerarGrupo(w, "IBSCBS", t, kTotaisRaiz);
  auto valores = GerarGrupo(w, "valores", t.valores, kTotaisValores);
  valores->AppendChild(GerarGrupo(w, "uf", t.valores.uf, kTotaisUF));
  valores->AppendChild(GerarGrupo(w, "mun", t.valores.mun, kTotaisMun));
  valores->AppendChild(GerarGrupo(w, "fed", t.valores.fed, kTotaisFed));
  no->AppendChild(std::move(valores));
  auto tot = GerarGrupo(w, "totCIBS", t.totCIBS, kTotaisTot);
  auto gibs = GerarGrupo(w, "gIBS", t.totCIBS.gIBS, kTotaisGIBS);
  gibs->AppendChild(GerarGrupo(w, "gIBSCredPres", t.totCIBS.gIBS.gIBSCredPres, kTotaisIBSCredPres));
  gibs->AppendChild(GerarGrupo(w, "gIBSUFTot", t.totCIBS.gIBS.gIBSUFTot, kTotaisIBSUF));
  gibs->AppendChild(GerarGrupo(w, "gIBSMunTot", t.totCIBS.gIBS.gIBSMunTot, kTotaisIBSMun));
  tot->AppendChild(std::move(gibs));
  auto gcbs = w.CreateElement("gCBS");
  gcbs->AppendChild(GerarGrupo(w, "gCBSCredPres", t.totCIBS.gCBS.gCBSCredPres, kTotaisCBSCredPres));
  GerarCampos(w, *gcbs, t.totCIBS.gCBS, kTotaisGCBS);
  tot->AppendChild(std::move(gcbs));
  no->AppendChild(std::move(tot));
  return no;
}

}  // namespace vero::documents::nfse::ipm
