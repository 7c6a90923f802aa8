#pragma once
// The ISSSaoPaulo "RPS" as element tables in document order; the groups and
// elements that hang on a condition (the taker's and intermediary's CPF/CNPJ,
// the place of service, the tax-reform group) stay in the writer's code.
// Version windows: 1 is layout 1.00, 2 is 2.00, 0 any other (see Versao).

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"

namespace vero::documents::nfse::isssaopaulo {

using F = TFormatoCampo;

// The note with what only the writer works out.
struct TRpsSaoPaulo {
  const TNFSe& N;
  std::string Aliquota;
  std::string Descricao;
};

using S = TRpsSaoPaulo;

inline const char* TipoRps(TTipoRPS t) {
  switch (t) {
    case TTipoRPS::trRPS: return "RPS";
    case TTipoRPS::trNFConjugada: return "RPS-M";
    case TTipoRPS::trCupom: return "RPS-C";
    default: return "";
  }
}

inline const char* SimNaoRetido(TnfseIssRetido r) {
  switch (r) {
    case TnfseIssRetido::stRetencao: return "true";
    case TnfseIssRetido::stNormal: return "false";
    default: return "";
  }
}

// The rows' version windows.
inline constexpr double kSo100 = 1, kAte200 = 2, kSo200 = 2, kDepois200 = 3;

#define VERO_SP_CAMPO(tag, id, fmt, min, max, oc, expr, desc, de, ate)                                        \
  {tag, id, F::fmt, min, max, oc, {},                                                                        \
   Escrito<S>([](const S& s) { const TNFSe& n = s.N; (void)n; return TVariant(expr); }), desc, de, ate}
#define VERO_SP(tag, fmt, min, max, oc, expr) VERO_SP_CAMPO(tag, "#1", fmt, min, max, oc, expr, "", 0, 0)
#define VERO_SP_DEC(tag, oc, expr, de, ate) \
  VERO_SP_CAMPO(tag, "#1", fcDecimal2, 1, 15, oc, static_cast<double>(expr), "", de, ate)

inline constexpr TDescricaoCampo<S> kAssinatura[] = {
    VERO_SP("Assinatura", fcTexto, 1, 2000, 1, n.Assinatura),
};

inline constexpr TDescricaoCampo<S> kChaveRPS[] = {
    VERO_SP_CAMPO("InscricaoPrestador", "#1", fcTexto, 1, 11, 1, n.Prestador.IdentificacaoPrestador.InscricaoMunicipal,
                  "Inscrição Municipal", 0, 0),
    VERO_SP_CAMPO("SerieRPS", "#2", fcTexto, 1, 5, 1, n.IdentificacaoRps.Serie, "Serie do RPS", 0, 0),
    VERO_SP_CAMPO("NumeroRPS", "#2", fcTexto, 1, 12, 1, n.IdentificacaoRps.Numero, "Numero do RPS", 0, 0),
};

inline constexpr TDescricaoCampo<S> kRps[] = {
    VERO_SP("TipoRPS", fcTexto, 1, 5, 1, std::string(TipoRps(n.IdentificacaoRps.Tipo))),
    VERO_SP("DataEmissao", fcData, 1, 10, 1, TVariant::DataHora(n.DataEmissao)),
    VERO_SP("StatusRPS", fcTexto, 1, 1, 1, std::string(n.StatusRps == TStatusRPS::srNormal ? "N" : "C")),
    // TributacaoRPS: the provider's letter, written by the writer.
    VERO_SP_DEC("ValorServicos", 1, n.Servico.Valores.ValorServicos, kSo100, kAte200),
    VERO_SP_DEC("ValorDeducoes", 1, n.Servico.Valores.ValorDeducoes, 0, 0),
    // Mandatory from 2.00 on, left out when zero before.
    VERO_SP_DEC("ValorPIS", 0, n.Servico.Valores.ValorPis, 0, kAte200),
    VERO_SP_DEC("ValorPIS", 1, n.Servico.Valores.ValorPis, kSo200, kDepois200),
    VERO_SP_DEC("ValorCOFINS", 0, n.Servico.Valores.ValorCofins, 0, kAte200),
    VERO_SP_DEC("ValorCOFINS", 1, n.Servico.Valores.ValorCofins, kSo200, kDepois200),
    VERO_SP_DEC("ValorINSS", 0, n.Servico.Valores.ValorInss, 0, kAte200),
    VERO_SP_DEC("ValorINSS", 1, n.Servico.Valores.ValorInss, kSo200, kDepois200),
    VERO_SP_DEC("ValorIR", 0, n.Servico.Valores.ValorIr, 0, kAte200),
    VERO_SP_DEC("ValorIR", 1, n.Servico.Valores.ValorIr, kSo200, kDepois200),
    VERO_SP_DEC("ValorCSLL", 0, n.Servico.Valores.ValorCsll, 0, kAte200),
    VERO_SP_DEC("ValorCSLL", 1, n.Servico.Valores.ValorCsll, kSo200, kDepois200),
    VERO_SP("CodigoServico", fcTexto, 1, 5, 1, Digitos(n.Servico.ItemListaServico)),
    VERO_SP("AliquotaServicos", fcTexto, 1, 6, 1, s.Aliquota),
    VERO_SP("ISSRetido", fcTexto, 1, 5, 1, std::string(SimNaoRetido(n.Servico.Valores.IssRetido))),
};

inline constexpr TDescricaoCampo<S> kTomador[] = {
    VERO_SP("InscricaoMunicipalTomador", fcTexto, 1, 8, 0, Digitos(n.Tomador.IdentificacaoTomador.InscricaoMunicipal)),
    VERO_SP("InscricaoEstadualTomador", fcTexto, 1, 19, 0, Digitos(n.Tomador.IdentificacaoTomador.InscricaoEstadual)),
    VERO_SP("RazaoSocialTomador", fcTexto, 1, 75, 0, n.Tomador.RazaoSocial),
};

inline constexpr TDescricaoCampo<S> kEnderecoTomador[] = {
    VERO_SP("TipoLogradouro", fcTexto, 1, 10, 0, n.Tomador.Endereco.TipoLogradouro),
    VERO_SP_CAMPO("Logradouro", "#2", fcTexto, 1, 50, 0, n.Tomador.Endereco.Endereco, "", 0, 0),
    VERO_SP_CAMPO("NumeroEndereco", "#2", fcTexto, 1, 9, 0, n.Tomador.Endereco.Numero, "", 0, 0),
    VERO_SP_CAMPO("ComplementoEndereco", "#2", fcTexto, 1, 30, 0, n.Tomador.Endereco.Complemento, "", 0, 0),
    VERO_SP_CAMPO("Bairro", "#2", fcTexto, 1, 50, 0, n.Tomador.Endereco.Bairro, "", 0, 0),
    VERO_SP_CAMPO("Cidade", "#2", fcTexto, 1, 10, 0, n.Tomador.Endereco.CodigoMunicipio, "", 0, 0),
    VERO_SP_CAMPO("UF", "#2", fcTexto, 1, 2, 0, n.Tomador.Endereco.UF, "", 0, 0),
    VERO_SP_CAMPO("CEP", "#2", fcTexto, 1, 8, 0, Digitos(n.Tomador.Endereco.CEP), "", 0, 0),
};

inline constexpr TDescricaoCampo<S> kEmailTomador[] = {
    VERO_SP("EmailTomador", fcTexto, 1, 75, 0, n.Tomador.Contato.Email),
};

// After the intermediary's CPF/CNPJ.
inline constexpr TDescricaoCampo<S> kIntermediario[] = {
    VERO_SP("InscricaoMunicipalIntermediario", fcTexto, 1, 8, 0,
            Digitos(n.Intermediario.IdentificacaoIntermediario.InscricaoMunicipal)),
    VERO_SP("ISSRetidoIntermediario", fcTexto, 1, 5, 0, std::string(SimNaoRetido(n.Intermediario.IssRetido))),
    VERO_SP("EmailIntermediario", fcTexto, 1, 75, 0, n.Intermediario.Contato.Email),
};

inline constexpr TDescricaoCampo<S> kServico[] = {
    VERO_SP("Discriminacao", fcTexto, 1, 2000, 1, s.Descricao),
    VERO_SP_DEC("ValorCargaTributaria", 0, n.Servico.ValorCargaTributaria, 0, 0),
    VERO_SP("PercentualCargaTributaria", fcDecimal4, 1, 5, 0, n.Servico.PercentualCargaTributaria),
    VERO_SP("FonteCargaTributaria", fcTexto, 1, 10, 0, n.Servico.FonteCargaTributaria),
    VERO_SP("CodigoCEI", fcTexto, 1, 12, 0, n.ConstrucaoCivil.nCei),
    VERO_SP("MatriculaObra", fcTexto, 1, 12, 0, n.ConstrucaoCivil.nMatri),
};

// After "MunicipioPrestacao". The version 1 schema ends the RPS at
// ValorTotalRecebido: what follows is written from 2.00 on only.
inline constexpr TDescricaoCampo<S> kFinal[] = {
    VERO_SP("NumeroEncapsulamento", fcTexto, 1, 12, 0, n.ConstrucaoCivil.nNumeroEncapsulamento),
    VERO_SP_DEC("ValorTotalRecebido", 0, n.Servico.ValorTotalRecebido, 0, 0),
    VERO_SP_CAMPO("RetencaoPisCofins", "#1", fcTexto, 1, 1, 0,
                  VozuNFSeXConversao::tpRetPisCofinsToStr(n.Servico.Valores.tribFed.tpRetPisCofins), "", kSo200,
                  kDepois200),
    VERO_SP_DEC("ValorFinalCobrado", 1, n.Servico.Valores.ValorFinalCobrado, kSo200, kDepois200),
    VERO_SP_DEC("ValorMulta", 0, n.Servico.Valores.ValorMulta, kSo200, kDepois200),
    VERO_SP_DEC("ValorJuros", 0, n.Servico.Valores.ValorJuros, kSo200, kDepois200),
    VERO_SP_DEC("ValorIPI", 1, n.Servico.Valores.ValorIPI, kSo200, kDepois200),
    VERO_SP_CAMPO("ExigibilidadeSuspensa", "#1", fcTexto, 1, 1, 1,
                  std::string(n.Servico.ExigibilidadeISS == TnfseExigibilidadeISS::exiSuspensaProcessoAdministrativo
                                  ? "1"
                                  : "0"),
                  "", kSo200, kDepois200),
    VERO_SP_CAMPO("NCM", "#1", fcTexto, 1, 15, 0, n.Servico.CodigoNCM, "", kSo200, kDepois200),
    VERO_SP_CAMPO("NBS", "#1", fcTexto, 1, 15, 1, n.Servico.CodigoNBS, "", kSo200, kDepois200),
};

#undef VERO_SP_DEC
#undef VERO_SP
#undef VERO_SP_CAMPO

// What the returned note's "RetornoComplementarIBSCBS" holds, each a
// two-decimal value of the issued note's reform results.
using I = TIBSCBSNfse;
using V = TvaloresIBSCBS;
using T = TtotCIBS;
#define VERO_SP_RET(tag, ...) {tag, "", F::fcDecimal2, 1, 15, 0, {}, Em<__VA_ARGS__>()}
inline constexpr TDescricaoCampo<I> kRetornoComplementar[] = {
    VERO_SP_RET("ValorBCIBSCBS", &I::valores, &V::vBC),
    VERO_SP_RET("ValorAliqEstadualIBS", &I::valores, &V::uf, &TUF::pIBSUF),
    VERO_SP_RET("ValorPercRedEstadualIBS", &I::valores, &V::uf, &TUF::pRedAliqUF),
    VERO_SP_RET("ValorAliqEfetivaEstadualIBS", &I::valores, &V::uf, &TUF::pAliqEfetUF),
    VERO_SP_RET("ValorAliqMunicipalIBS", &I::valores, &V::mun, &TMun::pIBSMun),
    VERO_SP_RET("ValorPercRedMunicipalIBS", &I::valores, &V::mun, &TMun::pRedAliqMun),
    VERO_SP_RET("ValorAliqEfetivaMunicipalIBS", &I::valores, &V::mun, &TMun::pAliqEfetMun),
    VERO_SP_RET("ValorAliqCBS", &I::valores, &V::fed, &TFed::pCBS),
    VERO_SP_RET("ValorPercRedCBS", &I::valores, &V::fed, &TFed::pRedAliqCBS),
    VERO_SP_RET("ValorAliqEfetivaCBS", &I::valores, &V::fed, &TFed::pAliqEfetCBS),
    VERO_SP_RET("ValorEstadualIBS", &I::totCIBS, &T::gIBS, &TgIBS::gIBSUFTot, &TgIBSUFTot::vIBSUF),
    VERO_SP_RET("ValorMunicipalIBS", &I::totCIBS, &T::gIBS, &TgIBS::gIBSMunTot, &TgIBSMunTot::vIBSMun),
    VERO_SP_RET("ValorIBS", &I::totCIBS, &T::gIBS, &TgIBS::vIBSTot),
    VERO_SP_RET("ValorCBS", &I::totCIBS, &T::gCBS, &TgCBS::vCBS),
    VERO_SP_RET("ValorAliqEstadualIBSCompraGov", &I::totCIBS, &T::gTribCompraGov, &TgTribCompraGov::pIBSUF),
    VERO_SP_RET("ValorAliqMunicipalIBSCompraGov", &I::totCIBS, &T::gTribCompraGov, &TgTribCompraGov::pIBSMun),
    VERO_SP_RET("ValorAliqCBSCompraGov", &I::totCIBS, &T::gTribCompraGov, &TgTribCompraGov::pCBS),
    VERO_SP_RET("ValorAliqEstadualRegularIBS", &I::totCIBS, &T::gTribRegular, &TgTribRegularNFSe::pAliqEfeRegIBSUF),
    VERO_SP_RET("ValorEstadualRegularIBS", &I::totCIBS, &T::gTribRegular, &TgTribRegularNFSe::vTribRegIBSUF),
    VERO_SP_RET("ValorAliqMunicipalRegularIBS", &I::totCIBS, &T::gTribRegular, &TgTribRegularNFSe::pAliqEfeRegIBSMun),
    VERO_SP_RET("ValorMunicipalRegularIBS", &I::totCIBS, &T::gTribRegular, &TgTribRegularNFSe::vTribRegIBSMun),
    VERO_SP_RET("ValorAliqRegularCBS", &I::totCIBS, &T::gTribRegular, &TgTribRegularNFSe::pAliqEfeRegCBS),
    VERO_SP_RET("ValorRegularCBS", &I::totCIBS, &T::gTribRegular, &TgTribRegularNFSe::vTribRegCBS),
};
#undef VERO_SP_RET

}  // namespace vero::documents::nfse::isssaopaulo
