#pragma once
// The element tables of SigISSWeb's flat "notafiscal" document, in document
// order: the main list, then the construction site, the intermediary and
// the tax-reform elements, each written only when its group is filled.

#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "documents/nfse/VozuNFSeXClass.h"

namespace vero::documents::nfse::sigissweb {

using F = TFormatoCampo;

// The note with what only the writer works out: the formatted service
// item, the description with the provider's line break and the name and
// State of the tax-reform recipient's municipality.
struct TNotaSigISSWeb {
  const TNFSe& N;
  std::string ItemServico;
  std::string Descricao;
  std::string CidadeDestIBSCBS;
  std::string UFDestIBSCBS;
};

inline double BaseQuando(const TNFSe& n, double imposto) { return imposto > 0 ? n.Servico.Valores.BaseCalculo : 0; }
inline std::string CodigoRetencao(TnfseIssRetido r) {
  switch (r) {
    case TnfseIssRetido::stRetencao: return "S";
    case TnfseIssRetido::stRetidoForaMunicipio: return "F";
    case TnfseIssRetido::stDevidoForaNaoRetido: return "D";
    default: return "N";
  }
}
inline const char* DentroDoPais(int32_t pais) { return pais == 1058 ? "0" : "1"; }
inline const char* PessoaPorTamanho(const std::string& doc) { return doc.size() == 14 ? "J" : "F"; }

using S = TNotaSigISSWeb;
#define VERO_SIGISSWEB_TXT(tag, min, max, oc, expr) VERO_CAMPO_DA_NOTA(S, tag, "#1", fcTexto, min, max, oc, expr)
#define VERO_SIGISSWEB_DEC(tag, expr) \
  VERO_CAMPO_DA_NOTA(S, tag, "#1", fcDecimal2, 1, 15, 1, static_cast<double>(expr))
// A federal tax's base (only with a value), rate and value.
#define VERO_SIGISSWEB_TRIBUTO(sufixo, aliquota, valor)                       \
  VERO_SIGISSWEB_DEC("bc_" sufixo, BaseQuando(n, n.Servico.Valores.valor)), \
      VERO_SIGISSWEB_DEC("aliq_" sufixo, n.Servico.Valores.aliquota),       \
      VERO_SIGISSWEB_DEC("valor_" sufixo, n.Servico.Valores.valor)

inline constexpr TDescricaoCampo<S> kNotaFiscal[] = {
    VERO_SIGISSWEB_TXT("cnpj_cpf_prestador", 11, 14, 1, n.Prestador.IdentificacaoPrestador.CNPJCPF),
    VERO_SIGISSWEB_TXT("exterior_dest", 1, 1, 1,
                       std::string(n.Tomador.IdentificacaoTomador.NIF.empty() ? "0" : "1")),
    VERO_SIGISSWEB_TXT("cnpj_cpf_destinatario", 11, 14, 1,
                       n.Tomador.IdentificacaoTomador.NIF.empty() ? n.Tomador.IdentificacaoTomador.CNPJCPF
                                                                  : n.Tomador.IdentificacaoTomador.NIF),
    VERO_SIGISSWEB_TXT("pessoa_destinatario", 1, 1, 1,
                       std::string(n.Tomador.IdentificacaoTomador.TipoPessoa == TTipoPessoa::tpPF ? "F" : "J")),
    VERO_SIGISSWEB_TXT("ie_destinatario", 1, 16, 1, n.Tomador.IdentificacaoTomador.InscricaoEstadual),
    VERO_SIGISSWEB_TXT("im_destinatario", 1, 16, 1, n.Tomador.IdentificacaoTomador.InscricaoMunicipal),
    VERO_SIGISSWEB_TXT("razao_social_destinatario", 1, 60, 1, n.Tomador.RazaoSocial),
    VERO_SIGISSWEB_TXT("endereco_destinatario", 1, 60, 1, n.Tomador.Endereco.Endereco),
    VERO_SIGISSWEB_TXT("numero_ende_destinatario", 1, 10, 1, n.Tomador.Endereco.Numero),
    VERO_SIGISSWEB_TXT("complemento_ende_destinatario", 1, 60, 1, n.Tomador.Endereco.Complemento),
    VERO_SIGISSWEB_TXT("bairro_destinatario", 1, 60, 1, n.Tomador.Endereco.Bairro),
    VERO_SIGISSWEB_TXT("cep_destinatario", 1, 8, 1, n.Tomador.Endereco.CEP),
    VERO_SIGISSWEB_TXT("cidade_destinatario", 1, 60, 1, n.Tomador.Endereco.xMunicipio),
    VERO_SIGISSWEB_TXT("uf_destinatario", 2, 2, 1, n.Tomador.Endereco.UF),
    VERO_SIGISSWEB_TXT("pais_destinatario", 1, 60, 1, n.Tomador.Endereco.xPais),
    VERO_SIGISSWEB_TXT("fone_destinatario", 1, 10, 0, n.Tomador.Contato.Telefone),
    VERO_SIGISSWEB_TXT("email_destinatario", 1, 100, 1, n.Tomador.Contato.Email),
    VERO_SIGISSWEB_DEC("valor_nf", n.Servico.Valores.ValorServicos),
    VERO_SIGISSWEB_DEC("deducao", n.Servico.Valores.ValorDeducoes),
    VERO_SIGISSWEB_DEC("valor_servico", n.Servico.Valores.IssRetido == TnfseIssRetido::stRetencao
                                            ? n.Servico.Valores.ValorServicos - n.Servico.Valores.ValorDeducoes
                                            : n.Servico.Valores.ValorLiquidoNfse),
    {"data_emissao", "#1", F::fcDataBr, 10, 10, 1, {},
     Escrito<S>([](const S& s) { return TVariant::DataHora(s.N.DataEmissao); }), ""},
    VERO_SIGISSWEB_TXT("forma_de_pagamento", 1, 100, 1, n.Servico.xFormaPagamento),
    VERO_SIGISSWEB_TXT("descricao", 1, 100, 1, s.Descricao),
    VERO_SIGISSWEB_TXT("id_codigo_servico", 1, 5, 1, s.ItemServico),
    VERO_SIGISSWEB_TXT("cancelada", 1, 1, 1, std::string("N")),
    VERO_SIGISSWEB_TXT("iss_retido", 1, 1, 1, CodigoRetencao(n.Servico.Valores.IssRetido)),
    VERO_SIGISSWEB_DEC("aliq_iss", n.Servico.Valores.Aliquota),
    VERO_SIGISSWEB_DEC("valor_iss", n.Servico.Valores.ValorIss),
    VERO_SIGISSWEB_TRIBUTO("pis", AliquotaPis, ValorPis),
    VERO_SIGISSWEB_TRIBUTO("cofins", AliquotaCofins, ValorCofins),
    VERO_SIGISSWEB_TRIBUTO("csll", AliquotaCsll, ValorCsll),
    VERO_SIGISSWEB_TRIBUTO("irrf", AliquotaIr, ValorIr),
    VERO_SIGISSWEB_TRIBUTO("inss", AliquotaInss, ValorInss),
    VERO_SIGISSWEB_TXT("sistema_gerador", 1, 60, 1, n.verAplic),
    VERO_SIGISSWEB_TXT("serie_rps", 1, 10, 1, n.IdentificacaoRps.Serie),
    VERO_SIGISSWEB_TXT("rps", 1, 10, 1, n.IdentificacaoRps.Numero),
    VERO_SIGISSWEB_TXT("codigo_nbs", 1, 12, 1, n.Servico.CodigoNBS),
    VERO_SIGISSWEB_TXT("exterior_prestacao_servico", 1, 1, 1, std::string(DentroDoPais(n.Servico.CodigoPais))),
    VERO_SIGISSWEB_TXT("pais_local_prest", 1, 60, 1, n.Servico.xPais),
    VERO_SIGISSWEB_TXT("cidade_local_prest", 1, 60, 1, n.Servico.MunicipioPrestacaoServico),
    VERO_SIGISSWEB_TXT("uf_local_prest", 2, 2, 1, n.Servico.UFPrestacao),
};

// Only with the site's street.
inline constexpr TDescricaoCampo<S> kObra[] = {
    VERO_SIGISSWEB_TXT("cep_obra", 9, 9, 1, n.ConstrucaoCivil.Endereco.CEP),
    VERO_SIGISSWEB_TXT("cidade_obra", 1, 60, 1, n.ConstrucaoCivil.Endereco.xMunicipio),
    VERO_SIGISSWEB_TXT("uf_obra", 2, 2, 1, n.ConstrucaoCivil.Endereco.UF),
    VERO_SIGISSWEB_TXT("bairro_obra", 1, 60, 1, n.ConstrucaoCivil.Endereco.Bairro),
    VERO_SIGISSWEB_TXT("logradouro_obra", 1, 60, 1, n.ConstrucaoCivil.Endereco.Endereco),
    VERO_SIGISSWEB_TXT("logradouro_numero_obra", 1, 10, 1, n.ConstrucaoCivil.Endereco.Numero),
    VERO_SIGISSWEB_TXT("insc_imobiliaria_fiscal_obra", 1, 60, 1, n.ConstrucaoCivil.Art),
    VERO_SIGISSWEB_TXT("cno_obra", 1, 60, 1, n.ConstrucaoCivil.CodigoObra),
    VERO_SIGISSWEB_TXT("exterior_obra", 1, 1, 1, std::string(DentroDoPais(n.ConstrucaoCivil.Endereco.CodigoPais))),
    VERO_SIGISSWEB_TXT("cidade_exterior_obra", 1, 60, 1, std::string()),
    VERO_SIGISSWEB_TXT("estado_regiao_exterior_obra", 1, 60, 1, std::string()),
};

// Only with the intermediary's CPF or CNPJ.
inline constexpr TDescricaoCampo<S> kIntermediario[] = {
    VERO_SIGISSWEB_TXT("cnpj_cpf_intermediario", 1, 14, 1, n.Intermediario.IdentificacaoIntermediario.CNPJCPF),
    VERO_SIGISSWEB_TXT("pessoa_intermediario", 1, 1, 1,
                       std::string(PessoaPorTamanho(n.Intermediario.IdentificacaoIntermediario.CNPJCPF))),
    VERO_SIGISSWEB_TXT("exterior_intermediario", 1, 1, 1,
                       std::string(DentroDoPais(n.Intermediario.Endereco.CodigoPais))),
    VERO_SIGISSWEB_TXT("ie_intermediario", 1, 14, 1, n.Intermediario.IdentificacaoIntermediario.InscricaoEstadual),
    VERO_SIGISSWEB_TXT("im_intermediario", 1, 14, 1, n.Intermediario.IdentificacaoIntermediario.InscricaoMunicipal),
    VERO_SIGISSWEB_TXT("razao_social_intermediario", 1, 60, 1, n.Intermediario.RazaoSocial),
    VERO_SIGISSWEB_TXT("endereco_intermediario", 1, 60, 1, n.Intermediario.Endereco.Endereco),
    VERO_SIGISSWEB_TXT("numero_ende_intermediario", 1, 60, 1, n.Intermediario.Endereco.Numero),
    VERO_SIGISSWEB_TXT("complemento_ende_intermediario", 1, 60, 1, n.Intermediario.Endereco.Complemento),
    VERO_SIGISSWEB_TXT("bairro_intermediario", 1, 60, 1, n.Intermediario.Endereco.Bairro),
    VERO_SIGISSWEB_TXT("cep_intermediario", 1, 60, 1, n.Intermediario.Endereco.CEP),
    VERO_SIGISSWEB_TXT("cidade_intermediario", 1, 60, 1, n.Intermediario.Endereco.xMunicipio),
    VERO_SIGISSWEB_TXT("uf_intermediario", 2, 2, 1, n.Intermediario.Endereco.UF),
    VERO_SIGISSWEB_TXT("pais_intermediario", 1, 60, 1, n.Intermediario.Endereco.xPais),
    VERO_SIGISSWEB_TXT("fone_intermediario", 1, 60, 1, n.Intermediario.Contato.Telefone),
    VERO_SIGISSWEB_TXT("email_intermediario", 1, 60, 1, n.Intermediario.Contato.Email),
};

// Only with the recipient's name or the tax class.
inline constexpr TDescricaoCampo<S> kIBSCBS[] = {
    VERO_SIGISSWEB_TXT("c_classtrib", 6, 6, 1, n.IBSCBS.valores.trib.gIBSCBS.cClassTrib),
    VERO_SIGISSWEB_TXT("ind_op", 6, 6, 1, n.IBSCBS.cIndOp),
    VERO_SIGISSWEB_TXT("exterior_op", 1, 1, 1, VozuDFeConversao::IndicadorToStr(n.IBSCBS.OperExterior)),
    VERO_SIGISSWEB_TXT("uf_local_op", 2, 2, 1, n.IBSCBS.OperUF),
    VERO_SIGISSWEB_TXT("n_retencao_piscofins", 2, 2, 1,
                       std::string(n.Servico.Valores.tribFed.tpRetPisCofins == TtpRetPisCofins::trpcRetido ? "0" : "1")),
    VERO_SIGISSWEB_TXT("cidade_local_op", 1, 60, 1, n.IBSCBS.OperxCidade),
    VERO_SIGISSWEB_TXT("consumo_pessoal", 1, 1, 1, VozuDFeConversao::IndicadorToStr(n.IBSCBS.ConsumoPessoal)),
};

// Only with the recipient's name.
inline constexpr TDescricaoCampo<S> kDestIBSCBS[] = {
    VERO_SIGISSWEB_TXT("pessoa_destinatario_cbsibs", 1, 1, 1, std::string(PessoaPorTamanho(n.IBSCBS.dest.CNPJCPF))),
    VERO_SIGISSWEB_TXT("cnpj_cpf_destinatario_cbsibs", 1, 14, 1, n.IBSCBS.dest.CNPJCPF),
    VERO_SIGISSWEB_TXT("ie_destinatario_cbsibs", 1, 14, 1, n.IBSCBS.dest.InscricaoEstadual),
    VERO_SIGISSWEB_TXT("im_destinatario_cbsibs", 1, 14, 1, n.IBSCBS.dest.InscricaoMunicipal),
    VERO_SIGISSWEB_TXT("razao_social_destinatario_cbsibs", 1, 60, 1, n.IBSCBS.dest.RazaoSocial),
    VERO_SIGISSWEB_TXT("endereco_destinatario_cbsibs", 1, 60, 1, n.IBSCBS.dest.Endereco.Logradouro),
    VERO_SIGISSWEB_TXT("numero_ende_destinatario_cbsibs", 1, 60, 1, n.IBSCBS.dest.Endereco.Numero),
    VERO_SIGISSWEB_TXT("complemento_ende_destinatario_cbsibs", 1, 60, 1, n.IBSCBS.dest.Endereco.Complemento),
    VERO_SIGISSWEB_TXT("bairro_destinatario_cbsibs", 1, 60, 1, n.IBSCBS.dest.Endereco.Bairro),
    VERO_SIGISSWEB_TXT("cep_destinatario_cbsibs", 1, 60, 1, n.IBSCBS.dest.Endereco.endNac.CEP),
    VERO_SIGISSWEB_TXT("cidade_destinatario_cbsibs", 1, 60, 1, s.CidadeDestIBSCBS),
    VERO_SIGISSWEB_TXT("uf_destinatario_cbsibs", 1, 60, 1, s.UFDestIBSCBS),
    VERO_SIGISSWEB_TXT("pais_destinatario_cbsibs", 1, 60, 1, n.IBSCBS.dest.xPais),
    VERO_SIGISSWEB_TXT("email_destinatario_cbsibs", 1, 60, 1, n.IBSCBS.dest.Email),
};

#undef VERO_SIGISSWEB_TXT
#undef VERO_SIGISSWEB_DEC
#undef VERO_SIGISSWEB_TRIBUTO

}  // namespace vero::documents::nfse::sigissweb
