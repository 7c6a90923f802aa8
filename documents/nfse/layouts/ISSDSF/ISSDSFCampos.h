#pragma once
// The ISSDSF "RPS" element (ISSCampinas writes the same one) as field
// tables over a view of the note: the signature, the situation and
// collection codes and the provider's letters are worked out before. The
// tables are cut where a stretch of elements is written only on a
// condition (a replaced RPS, the 1.01 service code, the cancellation
// reason). The reader's tables follow: the RPS elements stored as read, and
// the deduction kinds both layouts read back.

#include <array>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::issdsf {

using F = TFormatoCampo;

struct TFonte {
  const TNFSe& N;
  std::string Assinatura;
  std::string CodigoSituacao;
  std::string CodigoRecolhimento;
  std::string Operacao;
  std::string Tributacao;
};
using FT = TFonte;

// The activity code as the system keys it: nine characters, "0" behind.
inline std::string Atividade(const std::string& cnae) { return vero::foundation::PadRight(cnae, 9, '0'); }

// A municipality's TOM code from its IBGE text (no number: 0).
inline std::string CodigoTOM(const std::string& ibge) {
  return VozuNFSeXConversao::CodIBGEToCodTOM(vero::rtl::StrToIntDef(ibge, 0));
}

// The area code of a phone's digits (three of eleven, two of ten, else
// none) and its last eight digits.
inline std::string DDD(const std::string& telefone) {
  const std::string d = Digitos(telefone);
  return d.size() == 11 ? d.substr(0, 3) : d.size() == 10 ? d.substr(0, 2) : std::string();
}
inline std::string Telefone(const std::string& telefone) {
  const std::string d = Digitos(telefone);
  return d.size() > 8 ? d.substr(d.size() - 8) : d;
}

inline std::string OuPadrao(const std::string& s, const char* padrao) { return s.empty() ? padrao : s; }

#define VERO_DSF_CAMPO(tag, fmt, min, max, oc, expr)                  \
  {tag, "#1", F::fmt, min, max, oc, {}, Escrito<FT>([](const FT& f) { \
     const TNFSe& n = f.N;                                             \
     (void)n;                                                          \
     return TVariant(expr);                                            \
   })}

inline constexpr TDescricaoCampo<FT> kCabecalho[] = {
    VERO_DSF_CAMPO("Assinatura", fcTexto, 1, 2000, 1, f.Assinatura),
    VERO_DSF_CAMPO("InscricaoMunicipalPrestador", fcTexto, 1, 11, 1, n.Prestador.IdentificacaoPrestador.InscricaoMunicipal),
    VERO_DSF_CAMPO("RazaoSocialPrestador", fcTexto, 1, 120, 1, n.Prestador.RazaoSocial),
    VERO_DSF_CAMPO("TipoRPS", fcTexto, 1, 3, 1, std::string("RPS")),
    VERO_DSF_CAMPO("SerieRPS", fcTexto, 1, 2, 1, OuPadrao(n.IdentificacaoRps.Serie, "NF")),
    VERO_DSF_CAMPO("NumeroRPS", fcTexto, 1, 12, 1, n.IdentificacaoRps.Numero),
    {"DataEmissaoRPS", "#1", F::fcDataHora, 1, 21, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant::DataHora(f.N.DataEmissaoRps); })},
    VERO_DSF_CAMPO("SituacaoRPS", fcTexto, 1, 1, 1, f.CodigoSituacao),
};

// Only for an RPS that replaces another (its number given).
inline constexpr TDescricaoCampo<FT> kSubstituicao[] = {
    VERO_DSF_CAMPO("SerieRPSSubstituido", fcTexto, 0, 2, 1, OuPadrao(n.RpsSubstituido.Serie, "NF")),
    VERO_DSF_CAMPO("NumeroNFSeSubstituida", fcTexto, 0, 12, 1, n.RpsSubstituido.Numero),
    VERO_DSF_CAMPO("NumeroRPSSubstituido", fcTexto, 0, 12, 1, n.RpsSubstituido.Numero),
};

inline constexpr TDescricaoCampo<FT> kTomador[] = {
    VERO_DSF_CAMPO("SeriePrestacao", fcTexto, 1, 2, 1, OuPadrao(n.SeriePrestacao, "99")),
    VERO_DSF_CAMPO("InscricaoMunicipalTomador", fcTexto, 1, 11, 1, n.Tomador.IdentificacaoTomador.InscricaoMunicipal),
    VERO_DSF_CAMPO("CPFCNPJTomador", fcTexto, 1, 14, 1, Digitos(n.Tomador.IdentificacaoTomador.CNPJCPF)),
    VERO_DSF_CAMPO("RazaoSocialTomador", fcTexto, 1, 120, 1, n.Tomador.RazaoSocial),
    VERO_DSF_CAMPO("DocTomadorEstrangeiro", fcTexto, 0, 20, 0, n.Tomador.IdentificacaoTomador.DocEstrangeiro),
    VERO_DSF_CAMPO("TipoLogradouroTomador", fcTexto, 0, 10, 1, n.Tomador.Endereco.TipoLogradouro),
    VERO_DSF_CAMPO("LogradouroTomador", fcTexto, 1, 50, 1, n.Tomador.Endereco.Endereco),
    VERO_DSF_CAMPO("NumeroEnderecoTomador", fcTexto, 1, 9, 1, n.Tomador.Endereco.Numero),
    VERO_DSF_CAMPO("ComplementoEnderecoTomador", fcTexto, 1, 30, 0, n.Tomador.Endereco.Complemento),
    VERO_DSF_CAMPO("TipoBairroTomador", fcTexto, 0, 10, 1, n.Tomador.Endereco.TipoBairro),
    VERO_DSF_CAMPO("BairroTomador", fcTexto, 1, 50, 1, n.Tomador.Endereco.Bairro),
    VERO_DSF_CAMPO("CidadeTomador", fcTexto, 1, 10, 0, CodigoTOM(n.Tomador.Endereco.CodigoMunicipio)),
    VERO_DSF_CAMPO("CidadeTomadorDescricao", fcTexto, 1, 50, 1, n.Tomador.Endereco.xMunicipio),
    VERO_DSF_CAMPO("CEPTomador", fcTexto, 1, 8, 1, Digitos(n.Tomador.Endereco.CEP)),
    VERO_DSF_CAMPO("EmailTomador", fcTexto, 1, 60, 1, n.Tomador.Contato.Email),
    VERO_DSF_CAMPO("InscricaoMunicipalObra", fcTexto, 1, 11, 0, n.ConstrucaoCivil.Endereco.CodigoMunicipio),
    VERO_DSF_CAMPO("ServicoObra", fcTexto, 1, 2, 0, n.ConstrucaoCivil.CodigoObra),
    VERO_DSF_CAMPO("CodigoAtividade", fcTexto, 1, 9, 1, Atividade(n.Servico.CodigoCnae)),
};

// Only in layout version 1.01.
inline constexpr TDescricaoCampo<FT> kCodigoServico[] = {
    VERO_DSF_CAMPO("CodigoServico", fcTexto, 4, 5, 0, Digitos(n.Servico.ItemListaServico)),
};

inline constexpr TDescricaoCampo<FT> kTributos[] = {
    VERO_DSF_CAMPO("AliquotaAtividade", fcDecimal4, 1, 11, 1, n.Servico.Valores.Aliquota),
    VERO_DSF_CAMPO("TipoRecolhimento", fcTexto, 1, 1, 1, f.CodigoRecolhimento),
    VERO_DSF_CAMPO("MunicipioPrestacao", fcTexto, 1, 10, 1, CodigoTOM(n.Servico.CodigoMunicipio)),
    VERO_DSF_CAMPO("MunicipioPrestacaoDescricao", fcTexto, 1, 30, 1, n.Prestador.Endereco.xMunicipio),
    VERO_DSF_CAMPO("Operacao", fcTexto, 1, 1, 1, f.Operacao),
    VERO_DSF_CAMPO("Tributacao", fcTexto, 1, 1, 1, f.Tributacao),
    VERO_DSF_CAMPO("ValorPIS", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorPis),
    VERO_DSF_CAMPO("ValorCOFINS", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorCofins),
    VERO_DSF_CAMPO("ValorINSS", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorInss),
    VERO_DSF_CAMPO("ValorIR", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorIr),
    VERO_DSF_CAMPO("ValorCSLL", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorCsll),
    VERO_DSF_CAMPO("AliquotaPIS", fcDecimal4, 1, 6, 1, n.Servico.Valores.AliquotaPis),
    VERO_DSF_CAMPO("AliquotaCOFINS", fcDecimal4, 1, 6, 1, n.Servico.Valores.AliquotaCofins),
    VERO_DSF_CAMPO("AliquotaINSS", fcDecimal4, 1, 6, 1, n.Servico.Valores.AliquotaInss),
    VERO_DSF_CAMPO("AliquotaIR", fcDecimal4, 1, 6, 1, n.Servico.Valores.AliquotaIr),
    VERO_DSF_CAMPO("AliquotaCSLL", fcDecimal4, 1, 6, 1, n.Servico.Valores.AliquotaCsll),
    VERO_DSF_CAMPO("DescricaoRPS", fcTexto, 1, 1500, 1, n.OutrasInformacoes),
    VERO_DSF_CAMPO("DDDPrestador", fcTexto, 0, 3, 1, DDD(n.Prestador.Contato.Telefone)),
    VERO_DSF_CAMPO("TelefonePrestador", fcTexto, 0, 8, 1, Telefone(n.Prestador.Contato.Telefone)),
    VERO_DSF_CAMPO("DDDTomador", fcTexto, 0, 3, 1, DDD(n.Tomador.Contato.Telefone)),
    VERO_DSF_CAMPO("TelefoneTomador", fcTexto, 0, 8, 1, Telefone(n.Tomador.Contato.Telefone)),
};

// The reason: required for a cancelled RPS (first row), optional otherwise.
inline constexpr TDescricaoCampo<FT> kMotivoCancelamento[] = {
    VERO_DSF_CAMPO("MotCancelamento", fcTexto, 1, 80, 1, n.MotivoCancelamento),
    VERO_DSF_CAMPO("MotCancelamento", fcTexto, 0, 80, 0, n.MotivoCancelamento),
};

inline constexpr TDescricaoCampo<FT> kIntermediario[] = {
    VERO_DSF_CAMPO("CPFCNPJIntermediario", fcTexto, 0, 14, 0,
                   Digitos(n.Intermediario.IdentificacaoIntermediario.CNPJCPF)),
};

#undef VERO_DSF_CAMPO

// One deduction with the provider's texts of its basis and kind.
struct TFonteDeducao {
  const TDeducaoCollectionItem& D;
  std::string DeducaoPor;
  std::string TipoDeducao;
};
using FD = TFonteDeducao;

inline constexpr TDescricaoCampo<FD> kDeducao[] = {
    {"DeducaoPor", "#", F::fcTexto, 1, 20, 1, {}, Escrito<FD>([](const FD& d) { return TVariant(d.DeducaoPor); })},
    {"TipoDeducao", "#", F::fcTexto, 0, 30, 1, {}, Escrito<FD>([](const FD& d) { return TVariant(d.TipoDeducao); })},
    {"CPFCNPJReferencia", "#", F::fcTexto, 0, 14, 0, {},
     Escrito<FD>([](const FD& d) { return TVariant(Digitos(d.D.CpfCnpjReferencia)); })},
    {"NumeroNFReferencia", "#", F::fcTexto, 0, 10, 0, {},
     Escrito<FD>([](const FD& d) { return TVariant(d.D.NumeroNFReferencia); })},
    {"ValorTotalReferencia", "#", F::fcDecimal2, 0, 18, 0, {},
     Escrito<FD>([](const FD& d) { return TVariant(d.D.ValorTotalReferencia); })},
    {"PercentualDeduzir", "#", F::fcDecimal2, 0, 18, 1, {},
     Escrito<FD>([](const FD& d) { return TVariant(d.D.PercentualDeduzir); })},
    {"ValorDeduzir", "#", F::fcDecimal2, 0, 18, 1, {}, Escrito<FD>([](const FD& d) { return TVariant(d.D.ValorDeduzir); })},
};

using IT = TItemServicoCollectionItem;
inline constexpr TDescricaoCampo<IT> kItem[] = {
    {"DiscriminacaoServico", "#", F::fcTexto, 1, 80, 1, {}, Escrito<IT>([](const IT& i) { return TVariant(i.Descricao); })},
    {"Quantidade", "#", F::fcDecimal4, 1, 15, 1, {}, Escrito<IT>([](const IT& i) { return TVariant(i.Quantidade); })},
    {"ValorUnitario", "#", F::fcDecimal4, 1, 20, 1, {}, Escrito<IT>([](const IT& i) { return TVariant(i.ValorUnitario); })},
    {"ValorTotal", "#", F::fcDecimal2, 1, 18, 1, {}, Escrito<IT>([](const IT& i) { return TVariant(i.ValorTotal); })},
    {"Tributavel", "#", F::fcTexto, 1, 1, 0, {}, Escrito<IT>([](const IT& i) {
       return TVariant(std::string(i.Tributavel == TnfseSimNao::snSim ? "S" : "N"));
     })},
};

// No more deductions nor items than this, or an alert (all are written).
inline constexpr int kMaximoOcorrencias = 10;

// The RPS elements the reader stores as they stand, an empty one included.
inline constexpr TDescricaoCampo<TNFSe> kLeituraRps[] = {
    {"RazaoSocialPrestador", {}, F::fcTexto, 0, 0, 0, {}, Em<&TNFSe::Prestador, &TDadosPrestador::RazaoSocial>()},
    {"InscricaoMunicipalPrestador", {}, F::fcTexto, 0, 0, 0, {},
     Em<&TNFSe::Prestador, &TDadosPrestador::IdentificacaoPrestador, &TIdentificacao::InscricaoMunicipal>()},
    {"SerieRPS", {}, F::fcTexto, 0, 0, 0, {}, Em<&TNFSe::IdentificacaoRps, &TIdentificacaoRps::Serie>()},
    {"NumeroRPS", {}, F::fcTexto, 0, 0, 0, {}, Em<&TNFSe::IdentificacaoRps, &TIdentificacaoRps::Numero>()},
    {"DataEmissaoRPS", {}, F::fcDataHora, 0, 0, 0, {}, Data<&TNFSe::DataEmissaoRps>()},
    {"SerieRPSSubstituido", {}, F::fcTexto, 0, 0, 0, {}, Em<&TNFSe::RpsSubstituido, &TIdentificacaoRps::Serie>()},
    {"NumeroRPSSubstituido", {}, F::fcTexto, 0, 0, 0, {}, Em<&TNFSe::RpsSubstituido, &TIdentificacaoRps::Numero>()},
    {"NumeroNFSeSubstituida", {}, F::fcTexto, 0, 0, 0, {}, Membro<&TNFSe::NfseSubstituida>()},
    {"SeriePrestacao", {}, F::fcTexto, 0, 0, 0, {}, Membro<&TNFSe::SeriePrestacao>()},
    {"DocTomadorEstrangeiro", {}, F::fcTexto, 0, 0, 0, {},
     Em<&TNFSe::Tomador, &TDadosTomador::IdentificacaoTomador, &TIdentificacao::DocEstrangeiro>()},
    {"RazaoSocialTomador", {}, F::fcTexto, 0, 0, 0, {}, Em<&TNFSe::Tomador, &TDadosTomador::RazaoSocial>()},
    {"BairroTomador", {}, F::fcTexto, 0, 0, 0, {}, Em<&TNFSe::Tomador, &TDadosTomador::Endereco, &TEndereco::Bairro>()},
    {"InscricaoMunicipalObra", {}, F::fcTexto, 0, 0, 0, {},
     Em<&TNFSe::ConstrucaoCivil, &TDadosConstrucaoCivil::Endereco, &TEndereco::CodigoMunicipio>()},
    {"CodigoAtividade", {}, F::fcTexto, 0, 0, 0, {}, Em<&TNFSe::Servico, &TDadosServico::CodigoCnae>()},
};

// The taker's elements both forms store as they stand (the note's reader
// only when the taker has a name).
inline constexpr TDescricaoCampo<TNFSe> kLeituraTomador[] = {
    {"InscricaoMunicipalTomador", {}, F::fcTexto, 0, 0, 0, {},
     Em<&TNFSe::Tomador, &TDadosTomador::IdentificacaoTomador, &TIdentificacao::InscricaoMunicipal>()},
    {"CPFCNPJTomador", {}, F::fcTexto, 0, 0, 0, {},
     Em<&TNFSe::Tomador, &TDadosTomador::IdentificacaoTomador, &TIdentificacao::CNPJCPF>()},
    {"TipoLogradouroTomador", {}, F::fcTexto, 0, 0, 0, {},
     Em<&TNFSe::Tomador, &TDadosTomador::Endereco, &TEndereco::TipoLogradouro>()},
    {"LogradouroTomador", {}, F::fcTexto, 0, 0, 0, {}, Em<&TNFSe::Tomador, &TDadosTomador::Endereco, &TEndereco::Endereco>()},
    {"NumeroEnderecoTomador", {}, F::fcTexto, 0, 0, 0, {},
     Em<&TNFSe::Tomador, &TDadosTomador::Endereco, &TEndereco::Numero>()},
    {"ComplementoEnderecoTomador", {}, F::fcTexto, 0, 0, 0, {},
     Em<&TNFSe::Tomador, &TDadosTomador::Endereco, &TEndereco::Complemento>()},
    {"TipoBairroTomador", {}, F::fcTexto, 0, 0, 0, {},
     Em<&TNFSe::Tomador, &TDadosTomador::Endereco, &TEndereco::TipoBairro>()},
    {"CEPTomador", {}, F::fcTexto, 0, 0, 0, {}, Em<&TNFSe::Tomador, &TDadosTomador::Endereco, &TEndereco::CEP>()},
    {"EmailTomador", {}, F::fcTexto, 0, 0, 0, {}, Em<&TNFSe::Tomador, &TDadosTomador::Contato, &TContato::Email>()},
};

// The federal taxes, read by both forms.
inline constexpr TDescricaoCampo<TValores> kLeituraTributos[] = {
    {"ValorPIS", {}, F::fcDecimal10, 0, 0, 0, {}, Membro<&TValores::ValorPis>()},
    {"ValorCOFINS", {}, F::fcDecimal10, 0, 0, 0, {}, Membro<&TValores::ValorCofins>()},
    {"ValorINSS", {}, F::fcDecimal10, 0, 0, 0, {}, Membro<&TValores::ValorInss>()},
    {"ValorIR", {}, F::fcDecimal10, 0, 0, 0, {}, Membro<&TValores::ValorIr>()},
    {"ValorCSLL", {}, F::fcDecimal10, 0, 0, 0, {}, Membro<&TValores::ValorCsll>()},
    {"AliquotaPIS", {}, F::fcDecimal10, 0, 0, 0, {}, Membro<&TValores::AliquotaPis>()},
    {"AliquotaCOFINS", {}, F::fcDecimal10, 0, 0, 0, {}, Membro<&TValores::AliquotaCofins>()},
    {"AliquotaINSS", {}, F::fcDecimal10, 0, 0, 0, {}, Membro<&TValores::AliquotaInss>()},
    {"AliquotaIR", {}, F::fcDecimal10, 0, 0, 0, {}, Membro<&TValores::AliquotaIr>()},
    {"AliquotaCSLL", {}, F::fcDecimal10, 0, 0, 0, {}, Membro<&TValores::AliquotaCsll>()},
};

using TD = TTipoDeducao;

// The deduction kinds as both readers take them back: five only, the
// subcontracting kind spelt with a hyphen; any other text is no kind.
inline constexpr std::array<std::string_view, 5> kCodigosTipoDeducaoLidos{
    "", "Despesas com Materiais", "Despesas com Sub-empreitada", "Deducao de Valor",
    "Servicos de Veiculacao e Divulgacao"};
inline constexpr std::array<int, 5> kValoresTipoDeducaoLidos{
    static_cast<int>(TD::tdNenhum), static_cast<int>(TD::tdMateriais), static_cast<int>(TD::tdSubEmpreitada),
    static_cast<int>(TD::tdValor), static_cast<int>(TD::tdVeiculacao)};

// ISSCampinas writes its kinds from this table of its own instead of the
// provider's.
inline constexpr std::array<std::string_view, 5> kCodigosTipoDeducaoCampinas{
    "", "Despesas com Materiais", "Despesas com Subempreitada", "Deducao de Valor",
    "Servicos de Veiculacao e Divulgacao"};

}  // namespace vero::documents::nfse::issdsf
