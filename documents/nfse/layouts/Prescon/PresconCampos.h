/*
 * Ties the note's fields to Prescon's names through constant tables. On writing, each entry of
 * kRps pairs a member name with a function that gets the note together with the writer and returns
 * the value; the helpers before it work out the codes that are no plain copy. On reading, each
 * entry pairs an element name with a path of members inside TNFSe, and LerXmlNfse applies one
 * table to one group of the XML. Fields that need a conversion of their own, or that fill two
 * places, stay out of the reading tables and are handled in that method.
 */
#pragma once
// The Prescon tables: the flat RPS object the writer sends (inside an
// array), and the groups of the returned XML note the reader takes.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/layouts/Aspec/AspecCampos.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::prescon {

using namespace json;  // NOLINT: the member-table vocabulary
using aspec::FN;
using F = TFormatoCampo;

// ---- writing ----

inline std::string TipoDocTomador(TTipoPessoa t) {
  // Only these two kinds are told apart; every other value of TTipoPessoa falls through to "J".
  if (t == TTipoPessoa::tpPF) return "F";
  if (t == TTipoPessoa::tpPJforaPais) return "E";
  return "J";
}

// Says whether a withheld ISS is due where the service is given. Without withholding the answer is
// "0", by the same stNormal test that the issRetido member uses, so the two cannot contradict each
// other there.
inline std::string DevidoNoLocal(const TNFSe& n) {
  if (n.Servico.Valores.IssRetido == TnfseIssRetido::stNormal) return "0";
  // When someone other than the taker is responsible the answer is "1" whatever the cities. With
  // the taker responsible, the city codes decide: 1234567 on both sides gives "1", 1234567 against
  // 7654321 gives "0". The codes are compared as they stand, so two empty ones count as equal.
  const bool devido = n.Servico.ResponsavelRetencao != TnfseResponsavelRetencao::rtTomador ||
                      n.Tomador.Endereco.CodigoMunicipio == n.Prestador.Endereco.CodigoMunicipio;
  return devido ? "1" : "0";
}

inline std::string TipoEnquadramento(const TNFSe& n) {
  // The order decides when both flags are set: such a note goes out as "N". With neither flag the
  // result is empty, and the member is still part of the table.
  if (n.OptanteSimplesNacional == TnfseSimNao::snSim) return "N";
  if (n.OptanteMEISimei == TnfseSimNao::snSim) return "E";
  return {};
}

// The material deduction: the first deduction of that kind, when the note
// deducts materials.
inline double DeducaoMaterial(const TNFSe& n) {
  // The flag rules over the list: without snSim the result is 0 even if material deductions are
  // present.
  if (n.DeducaoMateriais != TnfseSimNao::snSim) return 0;
  const TDeducaoCollection& d = n.Servico.Deducao;
  // Stops at the first match and does not add up: material deductions of 100 and 50 give 100. With
  // the flag set but no such item the result is 0.
  for (int i = 0; i < d.Count(); ++i)
    if (d.Items(i)->TipoDeducao == TTipoDeducao::tdMateriais) return d.Items(i)->ValorDeduzir;
  return 0;
}

// Type and street joined, blanks around dropped.
inline std::string Logradouro(const TEndereco& e) { return vero::rtl::Trim(e.TipoLogradouro + " " + e.Endereco); }

// Makes a text entry whose expression sees the note as n. The lambda captures nothing, so a value
// can come only from the note or from constants. The cast to void keeps the compiler quiet for
// expressions that do not use n, and the std::string around the expression lets literals and
// strings share one form. A comma outside parentheses would split the macro argument. Both macros
// are undefined after the table so that they do not reach the files that include this header.
#define VERO_PRESCON_TEXTO(nome, expr) \
  GravaTexto<FN>(nome, [](const FN& f) { \
    const TNFSe& n = f.Nota;             \
    (void)n;                             \
    return std::string(expr);            \
  })
// The expression is pasted behind "f.Nota.", so it has to be a path of members. A computed number,
// such as the one from DeducaoMaterial, needs GravaNumero written out.
#define VERO_PRESCON_NUMERO(nome, expr) GravaNumero<FN>(nome, [](const FN& f) -> double { return f.Nota.expr; })

// The service address is taken from ConstrucaoCivil, the same place kLocalServico fills on
// reading. Two codes have a catch-all side: issRetido is "0" only for stNormal and "1" for
// anything else, and tipoIss is "M" only for frmFixoMensal and "F" for anything else. The spelling
// of the names, with its mixed capitals, is what goes into the object, so evening it out would
// change the output.
inline constexpr TMembroGravado<FN> kRps[] = {
    VERO_PRESCON_TEXTO("im", n.Prestador.IdentificacaoPrestador.InscricaoMunicipal),
    VERO_PRESCON_TEXTO("NumeroNota", n.Numero),
    GravaDataISO<FN>("DataEmissao", [](const FN& f) { return f.Nota.DataEmissao; }),
    VERO_PRESCON_TEXTO("NomeTomador", n.Tomador.RazaoSocial),
    VERO_PRESCON_TEXTO("tipoDocTomador", TipoDocTomador(n.Tomador.IdentificacaoTomador.TipoPessoa)),
    VERO_PRESCON_TEXTO("documentoTomador", n.Tomador.IdentificacaoTomador.CNPJCPF),
    VERO_PRESCON_TEXTO("InscricaoEstadualTomador", n.Tomador.IdentificacaoTomador.InscricaoEstadual),
    VERO_PRESCON_TEXTO("logradouroTomador", Logradouro(n.Tomador.Endereco)),
    VERO_PRESCON_TEXTO("numeroTomador", n.Tomador.Endereco.Numero),
    VERO_PRESCON_TEXTO("complementoTomador", n.Tomador.Endereco.Complemento),
    VERO_PRESCON_TEXTO("bairroTomador", n.Tomador.Endereco.Bairro),
    VERO_PRESCON_TEXTO("cidadeTomador", n.Tomador.Endereco.xMunicipio),
    VERO_PRESCON_TEXTO("ufTomador", n.Tomador.Endereco.UF),
    VERO_PRESCON_TEXTO("PAISTomador", n.Tomador.Endereco.xPais),
    VERO_PRESCON_TEXTO("emailTomador", n.Tomador.Contato.Email),
    VERO_PRESCON_TEXTO("logradouroServico", Logradouro(n.ConstrucaoCivil.Endereco)),
    VERO_PRESCON_TEXTO("CEPTomador", n.Tomador.Endereco.CEP),
    VERO_PRESCON_TEXTO("numeroServico", n.ConstrucaoCivil.Endereco.Numero),
    VERO_PRESCON_TEXTO("complementoServico", n.ConstrucaoCivil.Endereco.Complemento),
    VERO_PRESCON_TEXTO("bairroServico", n.ConstrucaoCivil.Endereco.Bairro),
    VERO_PRESCON_TEXTO("cidadeServico", n.ConstrucaoCivil.Endereco.xMunicipio),
    VERO_PRESCON_TEXTO("ufServico", n.ConstrucaoCivil.Endereco.UF),
    VERO_PRESCON_TEXTO("issRetido", n.Servico.Valores.IssRetido == TnfseIssRetido::stNormal ? "0" : "1"),
    VERO_PRESCON_TEXTO("devidoNoLocal", DevidoNoLocal(n)),
    VERO_PRESCON_TEXTO("observacao", n.OutrasInformacoes),
    VERO_PRESCON_NUMERO("INSS", Servico.Valores.ValorInss),
    VERO_PRESCON_NUMERO("IRPJ", Servico.Valores.ValorIr),
    VERO_PRESCON_NUMERO("CSLL", Servico.Valores.ValorCsll),
    VERO_PRESCON_NUMERO("COFINS", Servico.Valores.ValorCofins),
    VERO_PRESCON_NUMERO("PISPASEP", Servico.Valores.ValorPis),
    VERO_PRESCON_TEXTO("CEPServico", n.ConstrucaoCivil.Endereco.CEP),
    VERO_PRESCON_TEXTO("PAISServico", n.ConstrucaoCivil.Endereco.xPais),
    VERO_PRESCON_TEXTO("descricao", n.Servico.Discriminacao),
    GravaTexto<FN>("atividade",
                   [](const FN& f) {
                     // Written without the macro because it needs the writer too. The format is
                     // the one TNFSeW_Prescon::Configuracao sets, so that method has to run before
                     // the text is generated.
                     return f.Escritor.FormatarItemServico(f.Nota.Servico.ItemListaServico,
                                                           f.Escritor.FormatoItemListaServico);
                   }),
    VERO_PRESCON_NUMERO("valor", Servico.Valores.ValorServicos),
    VERO_PRESCON_NUMERO("aliquota", Servico.Valores.Aliquota),
    GravaNumero<FN>("deducaoMaterial", [](const FN& f) { return DeducaoMaterial(f.Nota); }),
    VERO_PRESCON_NUMERO("descontoCondicional", Servico.Valores.DescontoCondicionado),
    VERO_PRESCON_NUMERO("descontoIncondicional", Servico.Valores.DescontoIncondicionado),
    VERO_PRESCON_NUMERO("valorDeducao", Servico.Valores.ValorDeducoes),
    VERO_PRESCON_NUMERO("baseCalculo", Servico.Valores.BaseCalculo),
    VERO_PRESCON_NUMERO("valorIss", Servico.Valores.ValorIss),
    VERO_PRESCON_NUMERO("valorTotalNota", Servico.Valores.ValorLiquidoNfse),
    VERO_PRESCON_TEXTO("tipoEnquadramento", TipoEnquadramento(n)),
    VERO_PRESCON_TEXTO("tipoIss", n.FrmRec == TFrmRec::frmFixoMensal ? "M" : "F"),
    VERO_PRESCON_TEXTO("hashMd5", ""),
};

#undef VERO_PRESCON_TEXTO
#undef VERO_PRESCON_NUMERO

// ---- reading (all found by local name) ----

using N = TNFSe;
using Pr = TDadosPrestador;
using To = TDadosTomador;
using Id = TIdentificacao;
using En = TEndereco;
using Se = TDadosServico;
using Va = TValores;

// Holds only the plain texts of the header. The issue date and the cancellation mark sit in the
// same group but need converting, so LerXmlNfse takes them itself.
inline constexpr TDescricaoCampo<N> kCabecalho[] = {
    {"numeroNota", "", F::fcTexto, 0, 0, 0, {}, Membro<&N::Numero>()},
    {"codigoAutenticacao", "", F::fcTexto, 0, 0, 0, {}, Membro<&N::CodigoVerificacao>()},
};

// The company name is missing here because it fills two fields and is read by hand. The elements
// numero, complemento, bairro, uf and cep also appear in kLocalServico, which is applied to the
// same group, so each of them fills both the provider's address and the service address. Street
// and city differ: endereco and municipio here, logradouro and cidade there.
inline constexpr TDescricaoCampo<N> kPrestador[] = {
    {"documento", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::CNPJCPF>()},
    {"im", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::InscricaoMunicipal>()},
    {"endereco", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Prestador, &Pr::Endereco, &En::Endereco>()},
    {"numero", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Prestador, &Pr::Endereco, &En::Numero>()},
    {"complemento", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Prestador, &Pr::Endereco, &En::Complemento>()},
    {"bairro", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Prestador, &Pr::Endereco, &En::Bairro>()},
    {"municipio", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Prestador, &Pr::Endereco, &En::xMunicipio>()},
    {"uf", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Prestador, &Pr::Endereco, &En::UF>()},
    {"cep", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Prestador, &Pr::Endereco, &En::CEP>()},
    {"tel", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Prestador, &Pr::Contato, &TContato::Telefone>()},
};

// The street goes whole into Endereco, with no split into type and name. When such a note is
// written again with an empty TipoLogradouro, Logradouro trims the leading blank and returns the
// same street.
inline constexpr TDescricaoCampo<N> kTomador[] = {
    {"documento", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Tomador, &To::IdentificacaoTomador, &Id::CNPJCPF>()},
    {"ie", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Tomador, &To::IdentificacaoTomador, &Id::InscricaoEstadual>()},
    {"logradouro", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Tomador, &To::Endereco, &En::Endereco>()},
    {"numero", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Tomador, &To::Endereco, &En::Numero>()},
    {"complemento", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Tomador, &To::Endereco, &En::Complemento>()},
    {"bairro", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Tomador, &To::Endereco, &En::Bairro>()},
    {"cidade", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Tomador, &To::Endereco, &En::xMunicipio>()},
    {"uf", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Tomador, &To::Endereco, &En::UF>()},
    {"cep", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Tomador, &To::Endereco, &En::CEP>()},
    {"email", "", F::fcTexto, 0, 0, 0, {}, Em<&N::Tomador, &To::Contato, &TContato::Email>()},
};

// The place of service, from the provider's group.
inline constexpr TDescricaoCampo<N> kLocalServico[] = {
    {"logradouro", "", F::fcTexto, 0, 0, 0, {}, Em<&N::ConstrucaoCivil, &TDadosConstrucaoCivil::Endereco, &En::Endereco>()},
    {"numero", "", F::fcTexto, 0, 0, 0, {}, Em<&N::ConstrucaoCivil, &TDadosConstrucaoCivil::Endereco, &En::Numero>()},
    {"complemento", "", F::fcTexto, 0, 0, 0, {},
     Em<&N::ConstrucaoCivil, &TDadosConstrucaoCivil::Endereco, &En::Complemento>()},
    {"bairro", "", F::fcTexto, 0, 0, 0, {}, Em<&N::ConstrucaoCivil, &TDadosConstrucaoCivil::Endereco, &En::Bairro>()},
    {"cidade", "", F::fcTexto, 0, 0, 0, {}, Em<&N::ConstrucaoCivil, &TDadosConstrucaoCivil::Endereco, &En::xMunicipio>()},
    {"uf", "", F::fcTexto, 0, 0, 0, {}, Em<&N::ConstrucaoCivil, &TDadosConstrucaoCivil::Endereco, &En::UF>()},
    {"cep", "", F::fcTexto, 0, 0, 0, {}, Em<&N::ConstrucaoCivil, &TDadosConstrucaoCivil::Endereco, &En::CEP>()},
    {"pais", "", F::fcTexto, 0, 0, 0, {}, Em<&N::ConstrucaoCivil, &TDadosConstrucaoCivil::Endereco, &En::xPais>()},
};

// "codigo", "descricao", "aliquota" and "issretido" are read by hand.
inline constexpr TDescricaoCampo<N> kServico[] = {
    {"valorServico", "", F::fcDecimal2, 0, 0, 0, {}, Em<&N::Servico, &Se::Valores, &Va::ValorServicos>()},
    {"inss", "", F::fcDecimal2, 0, 0, 0, {}, Em<&N::Servico, &Se::Valores, &Va::ValorInss>()},
    {"ir", "", F::fcDecimal2, 0, 0, 0, {}, Em<&N::Servico, &Se::Valores, &Va::ValorIr>()},
    {"csll", "", F::fcDecimal2, 0, 0, 0, {}, Em<&N::Servico, &Se::Valores, &Va::ValorCsll>()},
    {"cofins", "", F::fcDecimal2, 0, 0, 0, {}, Em<&N::Servico, &Se::Valores, &Va::ValorCofins>()},
    {"pispasep", "", F::fcDecimal2, 0, 0, 0, {}, Em<&N::Servico, &Se::Valores, &Va::ValorPis>()},
};

// "deducaoMaterial" is read by hand. "valorLiquidoNota" is the service
// value, over the one of the service group.
inline constexpr TDescricaoCampo<N> kTotais[] = {
    {"descontoCondicional", "", F::fcDecimal2, 0, 0, 0, {}, Em<&N::Servico, &Se::Valores, &Va::DescontoCondicionado>()},
    {"descontoIncondicional", "", F::fcDecimal2, 0, 0, 0, {},
     Em<&N::Servico, &Se::Valores, &Va::DescontoIncondicionado>()},
    {"valorDeducao", "", F::fcDecimal2, 0, 0, 0, {}, Em<&N::Servico, &Se::Valores, &Va::ValorDeducoes>()},
    {"BaseCalculo", "", F::fcDecimal2, 0, 0, 0, {}, Em<&N::Servico, &Se::Valores, &Va::BaseCalculo>()},
    {"valorIss", "", F::fcDecimal2, 0, 0, 0, {}, Em<&N::Servico, &Se::Valores, &Va::ValorIss>()},
    {"valorLiquidoNota", "", F::fcDecimal2, 0, 0, 0, {}, Em<&N::Servico, &Se::Valores, &Va::ValorServicos>()},
};

}  // namespace vero::documents::nfse::prescon
