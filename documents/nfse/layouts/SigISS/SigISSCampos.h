/*
 * Describes the fields of the SigISS request as compile-time rows, each with its tag, size limits,
 * occurrence and a function that takes the value from a TRpsSigISS. A writer fills that record
 * first and then walks the tables, so element order is simply row order. The first layout is
 * kAntesDoRps, one of the two date blocks and kDepoisDoRps; 1.03 has kAntesDoRps103, the RPS
 * identification and the substituted RPS. The foreign-trade rows close both. Rows shared by
 * several tables are named constants, and those used once stand inside their table.
 */
#pragma once
// SigISS's "DescricaoRps" record as element rows: each element is one row,
// and each version's table lists its rows in document order. The RPS
// identification and the service date are blocks of their own: the first
// writer chooses between them by the RPS type.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::sigiss {

using F = TFormatoCampo;
namespace conv = VozuNFSeXConversao;

// The note with what only the writer works out.
struct TRpsSigISS {
  // A reference, not a copy: the note has to outlive this record and every walk over the rows.
  const TNFSe& N;
  // Also borrowed. The rows ask it for the text of the codes for situation, person type, RPS type
  // and yes/no.
  IVozuNFSeXProvider& P;
  // Source of the "cpf" element; it comes from here and not from the note.
  std::string Usuario;
  std::string Senha;
  // Text of "descricaoNF". It has to be filled before the rows are walked, because the row does
  // not fall back to the note's own description.
  std::string Descricao;
};

using S = TRpsSigISS;

// One piece of a date as text. For 5 March 2024, "dd" gives "05", "mm" gives "03" and "yyyy" gives
// "2024", which fit the widths of 2, 2 and 4 in the date rows.
inline std::string Parte(vero::rtl::TDateTime d, const char* formato) { return vero::rtl::FormatDateTime(formato, d); }

// The same element, left out when empty or zero.
constexpr TDescricaoCampo<S> SeInformado(TDescricaoCampo<S> c) {
  // The row came in by value, so the named constant is untouched: kPis stays required in the first
  // layout while 1.03 uses an optional copy.
  c.Ocorrencias = 0;
  return c;
}

// Makes one row. The expression is written with s for the whole record and n for its note. The
// lambda captures nothing, so an expression can use only these two and names visible at namespace
// scope. The cast to void keeps rows that use only s free of an unused-variable warning. The
// result is wrapped in a TVariant, so texts and numbers share one row type. Both macros are
// undefined at the end of the header and do not leak into its includers.
#define VERO_SIG(tag, id, fmt, min, max, oc, desc, expr)                                                  \
  TDescricaoCampo<S> {                                                                                   \
    tag, id, F::fmt, min, max, oc, {},                                                                   \
        Escrito<S>([](const S& s) { const TNFSe& n = s.N; (void)n; return TVariant(expr); }), desc       \
  }
// Money rows share the number "#1", four decimals and an empty description. The cast makes the
// variant hold a double whatever numeric type the field has.
#define VERO_SIG_DEC4(tag, oc, expr) VERO_SIG(tag, "#1", fcDecimal4, 1, 15, oc, "", static_cast<double>(expr))

// Optional, unlike the "cnpj" that follows it in both layouts.
inline constexpr auto kCcm = VERO_SIG("ccm", "#1", fcTexto, 1, 15, 0, "", Digitos(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal));
inline constexpr auto kCnpj = VERO_SIG("cnpj", "#2", fcTexto, 1, 14, 1, "", Digitos(n.Prestador.IdentificacaoPrestador.CNPJCPF));
inline constexpr auto kCpf = VERO_SIG("cpf", "#2", fcTexto, 1, 14, 1, "", Digitos(s.Usuario));
// Read from the record, so whoever fills the record decides which password is sent.
inline constexpr auto kSenha = VERO_SIG("senha", "#2", fcTexto, 1, 10, 1, "Senha", s.Senha);
// This row and the state row after it belong to the first layout only.
inline constexpr auto kCrc = VERO_SIG("crc", "#2", fcTexto, 1, 10, 1, "", n.Prestador.crc);
inline constexpr auto kCrcEstado = VERO_SIG("crc_estado", "#2", fcTexto, 1, 2, 1, "", n.Prestador.crc_estado);
// The Simples rate, AliquotaSN, optional and with four decimals; only the first layout lists it.
inline constexpr auto kAliquotaSimples =
    VERO_SIG("aliquota_simples", "#2", fcDecimal4, 1, 15, 0, "", n.Servico.Valores.AliquotaSN);
// The service rate, a different field from the Simples one: required, with two decimals, and
// listed only by 1.03.
inline constexpr auto kAliquota = VERO_SIG("aliquota", "#2", fcDecimal2, 1, 15, 1, "", n.Servico.Valores.Aliquota);
// A whole number, left out when zero. Only the first layout has it.
inline constexpr auto kIdSisLegado = VERO_SIG("id_sis_legado", "#1", fcInteiro, 1, 15, 0, "", n.id_sis_legado);
inline constexpr auto kServico = VERO_SIG("servico", "#1", fcTexto, 1, 15, 1, "", Digitos(n.Servico.ItemListaServico));
inline constexpr auto kCodigoObra =
    VERO_SIG("codigo_obra", "#1", fcTexto, 1, 15, 0, "Código da Obra", n.ConstrucaoCivil.CodigoObra);
inline constexpr auto kObraArt = VERO_SIG("obra_art", "#1", fcTexto, 1, 15, 0, "Arte", n.ConstrucaoCivil.Art);
// The provider turns the situation into its code, so the row itself knows none of the codes.
inline constexpr auto kSituacao = VERO_SIG("situacao", "#1", fcTexto, 1, 2, 1, "", s.P.SituacaoTribToStr(n.SituacaoTrib));
inline constexpr auto kValor = VERO_SIG_DEC4("valor", 1, n.Servico.Valores.ValorServicos);
inline constexpr auto kBase = VERO_SIG_DEC4("base", 1, n.Servico.Valores.BaseCalculo);
// Up to 150 characters, taken from the text prepared in the record.
inline constexpr auto kDescricaoNF = VERO_SIG("descricaoNF", "#1", fcTexto, 1, 150, 1, "", s.Descricao);

// One character, again as the provider codes it; the reader turns it back with StrToTipoPessoa.
inline constexpr auto kTomadorTipo =
    VERO_SIG("tomador_tipo", "#1", fcTexto, 1, 1, 1, "", s.P.TipoPessoaToStr(n.Tomador.IdentificacaoTomador.TipoPessoa));
inline constexpr auto kTomadorCnpj =
    VERO_SIG("tomador_cnpj", "#1", fcTexto, 1, 15, 1, "", Digitos(n.Tomador.IdentificacaoTomador.CNPJCPF));
inline constexpr auto kTomadorEmail = VERO_SIG("tomador_email", "#1", fcTexto, 1, 100, 0, "", n.Tomador.Contato.Email);
inline constexpr auto kTomadorIe =
    VERO_SIG("tomador_ie", "#1", fcTexto, 1, 15, 0, "", n.Tomador.IdentificacaoTomador.InscricaoEstadual);
inline constexpr auto kTomadorIm =
    VERO_SIG("tomador_im", "#1", fcTexto, 1, 15, 0, "", n.Tomador.IdentificacaoTomador.InscricaoMunicipal);
inline constexpr auto kTomadorRazao = VERO_SIG("tomador_razao", "#1", fcTexto, 1, 100, 1, "", n.Tomador.RazaoSocial);
// In the first layout only; 1.03 goes from the company name straight to the street.
inline constexpr auto kTomadorFantasia =
    VERO_SIG("tomador_fantasia", "#1", fcTexto, 1, 100, 1, "", n.Tomador.NomeFantasia);
inline constexpr auto kTomadorEndereco =
    VERO_SIG("tomador_endereco", "#1", fcTexto, 1, 100, 1, "", n.Tomador.Endereco.Endereco);
inline constexpr auto kTomadorNumero = VERO_SIG("tomador_numero", "#1", fcTexto, 1, 100, 1, "", n.Tomador.Endereco.Numero);
inline constexpr auto kTomadorComplemento =
    VERO_SIG("tomador_complemento", "#1", fcTexto, 1, 50, 0, "", n.Tomador.Endereco.Complemento);
inline constexpr auto kTomadorBairro = VERO_SIG("tomador_bairro", "#1", fcTexto, 1, 100, 1, "", n.Tomador.Endereco.Bairro);
inline constexpr auto kTomadorCEP = VERO_SIG("tomador_CEP", "#1", fcTexto, 1, 8, 1, "", Digitos(n.Tomador.Endereco.CEP));
// The city goes out as its code of up to 7 characters; neither layout has a row for the taker's
// city name.
inline constexpr auto kTomadorCidade =
    VERO_SIG("tomador_cod_cidade", "#1", fcTexto, 1, 7, 1, "", Digitos(n.Tomador.Endereco.CodigoMunicipio));
// Sent as the note holds it, without the Digitos step that the postcode and city code go through.
inline constexpr auto kTomadorFone = VERO_SIG("tomador_fone", "#1", fcTexto, 1, 15, 0, "", n.Tomador.Contato.Telefone);

// Occurrence 1 marks it as required, while the other RPS number, "rps_num", is optional.
inline constexpr auto kRpsSubstituido = VERO_SIG("rps_substituido", "#1", fcTexto, 1, 15, 1, "Numero do RPS Substituido",
                                                 Digitos(n.RpsSubstituido.Numero));
// An amount, unlike the three withholding rows after it, which carry yes/no codes. 1.03 uses it
// through SeInformado, so there a zero is left out.
inline constexpr auto kRetencaoIss = VERO_SIG_DEC4("retencao_iss", 1, n.Servico.Valores.ValorIssRetido);
// One character saying whether PIS is withheld. The amount travels apart, in kPis, and the COFINS
// and CSLL rows are split the same way.
inline constexpr auto kRetencaoPis = VERO_SIG("retencao_pis", "#1", fcTexto, 1, 1, 0, "Valor do PIS",
                                              s.P.SimNaoToStr(n.Servico.Valores.RetidoPis));
inline constexpr auto kRetencaoCofins = VERO_SIG("retencao_cofins", "#1", fcTexto, 1, 1, 0, "Valor do COFINS",
                                                 s.P.SimNaoToStr(n.Servico.Valores.RetidoCofins));
inline constexpr auto kRetencaoCsll = VERO_SIG("retencao_csll", "#1", fcTexto, 1, 1, 0, "Valor do CSLL",
                                               s.P.SimNaoToStr(n.Servico.Valores.RetidoCsll));
inline constexpr auto kPis = VERO_SIG_DEC4("pis", 1, n.Servico.Valores.ValorPis);
inline constexpr auto kCofins = VERO_SIG_DEC4("cofins", 1, n.Servico.Valores.ValorCofins);
inline constexpr auto kInss = VERO_SIG_DEC4("inss", 1, n.Servico.Valores.ValorInss);
// Same amount as kIr under another tag. The first layout sends "irrf" as required and 1.03 sends
// "ir" only when there is one, so a change to the source field has to be made in both.
inline constexpr auto kIrrf = VERO_SIG_DEC4("irrf", 1, n.Servico.Valores.ValorIr);
inline constexpr auto kIr = VERO_SIG_DEC4("ir", 0, n.Servico.Valores.ValorIr);
inline constexpr auto kCsll = VERO_SIG_DEC4("csll", 1, n.Servico.Valores.ValorCsll);

// The RPS identification; the first writer leaves it out for the second
// RPS type, which carries the service date instead.
inline constexpr TDescricaoCampo<S> kIdentificacaoRps[] = {
    VERO_SIG("rps_num", "#1", fcTexto, 1, 15, 0, "", Digitos(n.IdentificacaoRps.Numero)),
    VERO_SIG("rps_serie", "#1", fcTexto, 1, 3, 0, "", n.IdentificacaoRps.Serie),
    VERO_SIG("rps_tipo", "#1", fcTexto, 1, 1, 0, "", s.P.TipoRPSToStr(n.IdentificacaoRps.Tipo)),
    VERO_SIG("rps_dia", "#1", fcTexto, 1, 2, 0, "", Parte(n.DataEmissaoRps, "dd")),
    VERO_SIG("rps_mes", "#1", fcTexto, 1, 2, 0, "", Parte(n.DataEmissaoRps, "mm")),
    VERO_SIG("rps_ano", "#1", fcTexto, 1, 4, 0, "", Parte(n.DataEmissaoRps, "yyyy")),
};

// The service date is the RPS issue date under other tags; it uses the same field as "rps_dia",
// "rps_mes" and "rps_ano". For an RPS issued on 5 March 2024 the three elements are "05", "03" and
// "2024".
inline constexpr TDescricaoCampo<S> kPrestacaoServico[] = {
    VERO_SIG("dia_prest_servico", "#1", fcTexto, 1, 2, 0, "", Parte(n.DataEmissaoRps, "dd")),
    VERO_SIG("mes_prest_servico", "#1", fcTexto, 1, 2, 0, "", Parte(n.DataEmissaoRps, "mm")),
    VERO_SIG("ano_prest_servico", "#1", fcTexto, 1, 4, 0, "", Parte(n.DataEmissaoRps, "yyyy")),
};

// The foreign-trade elements, last in both versions.
inline constexpr TDescricaoCampo<S> kComercioExterior[] = {
    VERO_SIG("xnbs", "#1", fcTexto, 1, 200, 0, "", n.infNFSe.xNBS),
    VERO_SIG("dps_serv_cnbs", "#1", fcTexto, 9, 9, 0, "", n.Servico.CodigoNBS),
    VERO_SIG("dps_serv_mdprestacao", "#1", fcTexto, 1, 1, 0, "", conv::mdPrestacaoToStr(n.Servico.ComExterior.mdPrestacao)),
    VERO_SIG("dps_serv_mecafcomexp", "#1", fcTexto, 2, 2, 0, "", conv::mecAFComexPToStr(n.Servico.ComExterior.mecAFComexP)),
    VERO_SIG("dps_serv_mecafcomext", "#1", fcTexto, 2, 2, 0, "", conv::mecAFComexTToStr(n.Servico.ComExterior.mecAFComexT)),
    VERO_SIG("dps_serv_vincprest", "#1", fcTexto, 1, 1, 0, "", conv::vincPrestToStr(n.Servico.ComExterior.vincPrest)),
    VERO_SIG("dps_serv_tpmoeda", "#1", fcInteiro, 1, 1, 0, "", n.Servico.ComExterior.tpMoeda),
    VERO_SIG("dps_serv_vservmoeda", "#1", fcDecimal2, 1, 15, 0, "", n.Servico.ComExterior.vServMoeda),
    VERO_SIG("dps_serv_movtempbens", "#1", fcTexto, 1, 1, 0, "", conv::MovTempBensToStr(n.Servico.ComExterior.movTempBens)),
    VERO_SIG("dps_serv_mdic", "#1", fcInteiro, 1, 1, 0, "", n.Servico.ComExterior.mdic),
};

// SigISS and SigISS 1.01: up to the RPS identification, then after it.
inline constexpr TDescricaoCampo<S> kAntesDoRps[] = {
    kCcm, kCnpj, kSenha, kCrc, kCrcEstado, kAliquotaSimples, kIdSisLegado, kServico, kCodigoObra, kObraArt, kSituacao,
    kValor, kBase, kDescricaoNF, kTomadorTipo, kTomadorCnpj, kTomadorEmail, kTomadorIe, kTomadorIm, kTomadorRazao,
    kTomadorFantasia, kTomadorEndereco, kTomadorNumero, kTomadorComplemento, kTomadorBairro, kTomadorCEP,
    kTomadorCidade, kTomadorFone,
};
// Follows whichever date block was written. The order is the substituted RPS, the other city, the
// withheld ISS amount, the withholding flags and then the tax amounts.
inline constexpr TDescricaoCampo<S> kDepoisDoRps[] = {
    kRpsSubstituido,
    VERO_SIG("outro_municipio", "#1", fcTexto, 1, 60, 0, "", n.Servico.xMunicipioIncidencia),
    VERO_SIG("cod_outro_municipio", "#1", fcTexto, 1, 7, 0, "", Digitos(n.Servico.CodigoMunicipio)),
    kRetencaoIss, kRetencaoPis, kRetencaoCofins, kRetencaoCsll, kPis, kCofins, kInss, kIrrf, kCsll,
};

// SigISS 1.03: the RPS identification always, between the taker and the
// substituted RPS.
inline constexpr TDescricaoCampo<S> kAntesDoRps103[] = {
    kCcm, kCnpj, kCpf, kSenha, kAliquota, kServico, kCodigoObra, kObraArt, kSituacao, kValor, kBase, kIr,
    SeInformado(kPis), SeInformado(kCofins), SeInformado(kCsll), SeInformado(kInss), SeInformado(kRetencaoIss),
    kRetencaoPis, kRetencaoCofins, kRetencaoCsll,
    VERO_SIG("cod_municipio_prestacao_servico", "#1", fcTexto, 1, 7, 0, "Código IBGE do município",
             Digitos(n.Servico.CodigoMunicipio)),
    VERO_SIG("cod_pais_prestacao_servico", "#1", fcInteiro, 4, 4, 0, "Código do País", n.Servico.CodigoPais),
    VERO_SIG("cod_municipio_incidencia", "#1", fcInteiro, 7, 7, 0, "Municipio de Incidencia",
             n.Servico.MunicipioIncidencia),
    kDescricaoNF, kTomadorTipo, kTomadorCnpj, kTomadorEmail, kTomadorIe, kTomadorIm, kTomadorRazao, kTomadorEndereco,
    kTomadorNumero, kTomadorComplemento, kTomadorBairro, kTomadorCEP, kTomadorCidade, kTomadorFone,
};

#undef VERO_SIG_DEC4
#undef VERO_SIG

}  // namespace vero::documents::nfse::sigiss
