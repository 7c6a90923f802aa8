/*
 * Describes the Siappa request as rows that each draw one value from a TFonte. The writer fills a
 * TFonte with the note and the values the note does not hold ready-made, then passes it with
 * kRequisicao to GerarCampos, which adds the elements to the root in row order. Rows marked 1 are
 * required and rows marked 0 may be left out. Because the lambdas see nothing but the TFonte, a
 * new value from the configuration or the writer needs a field here first.
 */
#pragma once
// The Siappa request "Sdt_ws_001_in_gera_nfse_token" as one flat table
// over a view of the note: the issuer's credentials, the place-of-retention
// answer, the description with the provider's marker and the run kind are
// worked out before. Every element carries the alert "#1".

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"

namespace vero::documents::nfse::siappa {

using F = TFormatoCampo;

// The writer fills this by position, and the six texts share one type, so reordering the fields
// would swap values, such as password and token, without a compile error. N is a reference: the
// note must outlive the TFonte.
struct TFonte {
  const TNFSe& N;
  std::string Usuario;
  std::string Senha;
  std::string Token;
  // "S" or "N"; it is sent as such and also decides whether the rate is sent.
  std::string LocalRetencao;
  std::string Discriminacao;
  // "T" in the homologation environment, "D" in any other.
  std::string Execucao;
};
using FT = TFonte;

// Counts digits only, because a formatted CPF such as "123.456.789-09" has 14 characters but 11
// digits and must give "F". A CNPJ has 14 digits and gives "J"; an empty document gives "F".
inline std::string NaturezaTomador(const std::string& documento) { return Digitos(documento).size() > 11 ? "J" : "F"; }

// Both document numbers are reduced to digits, but the CEP is sent as stored while its length is
// fixed at eight, so it must reach the note without a hyphen. The e-mail option depends on the
// same field as the optional e-mail element: with no address the option is "N", otherwise "S".
// Only the e-mail, the deductions and the rate are optional.
inline constexpr TDescricaoCampo<FT> kRequisicao[] = {
    {"ws_001_in_prest_insc_seq", "#1", F::fcTexto, 1, 8, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.Usuario); })},
    {"ws_001_in_prest_cnpj", "#1", F::fcTexto, 14, 14, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(Digitos(f.N.Prestador.IdentificacaoPrestador.CNPJCPF)); })},
    {"ws_001_in_prest_ws_senha", "#1", F::fcTexto, 1, 20, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.Senha); })},
    {"ws_001_in_prest_ws_token", "#1", F::fcTexto, 1, 20, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.Token); })},
    {"ws_001_in_tom_nat", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(NaturezaTomador(f.N.Tomador.IdentificacaoTomador.CNPJCPF)); })},
    {"ws_001_in_tom_cpf_cnpj", "#1", F::fcTexto, 11, 14, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(Digitos(f.N.Tomador.IdentificacaoTomador.CNPJCPF)); })},
    {"ws_001_in_tom_nome_rso", "#1", F::fcTexto, 1, 50, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.RazaoSocial); })},
    {"ws_001_in_tom_end_log_tip", "#1", F::fcTexto, 1, 3, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.TipoLogradouro); })},
    {"ws_001_in_tom_end_log_des", "#1", F::fcTexto, 1, 50, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.Endereco); })},
    {"ws_001_in_tom_end_nro", "#1", F::fcTexto, 1, 5, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.Numero); })},
    {"ws_001_in_tom_end_compl", "#1", F::fcTexto, 1, 20, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.Complemento); })},
    {"ws_001_in_tom_end_bairro", "#1", F::fcTexto, 1, 20, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.Bairro); })},
    {"ws_001_in_tom_end_cidade", "#1", F::fcTexto, 1, 50, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.xMunicipio); })},
    {"ws_001_in_tom_end_uf", "#1", F::fcTexto, 2, 2, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.UF); })},
    {"ws_001_in_tom_end_cep", "#1", F::fcTexto, 8, 8, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.CEP); })},
    {"ws_001_in_tom_e_mail", "#1", F::fcTexto, 1, 100, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Contato.Email); })},
    {"ws_001_in_nfse_cod_atividade", "#1", F::fcTexto, 1, 4, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.ItemListaServico); })},
    {"ws_001_in_nfse_desc_resumida", "#1", F::fcTexto, 1, 100, 1, {}, Escrito<FT>([](const FT& f) {
       // The short description is required, so an empty OutrasInformacoes is replaced by a fixed
       // text pointing to the detailed one.
       return TVariant(f.N.OutrasInformacoes.empty() ? std::string("VIDE DESCRICAO DETALHADA") : f.N.OutrasInformacoes);
     })},
    {"ws_001_in_nfse_desc_detalhada", "#1", F::fcTexto, 1, 1000, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.Discriminacao); })},
    {"ws_001_in_nfse_valor_bruto", "#1", F::fcDecimal2, 1, 18, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorServicos); })},
    {"ws_001_in_nfse_valor_deducoes", "#1", F::fcDecimal2, 1, 18, 0, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorDeducoes); })},
    {"ws_001_in_nfse_local_retencao", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.LocalRetencao); })},
    // The rate only when the ISS is not withheld here.
    {"ws_001_in_nfse_aliquota_aplicada", "#1", F::fcDecimal2, 1, 8, 0, {}, Escrito<FT>([](const FT& f) {
       // Zero in this optional row means no rate: with a stored rate of 2.5, "N" sends 2.5 and "S"
       // yields 0.
       return TVariant(f.LocalRetencao == "N" ? f.N.Servico.Valores.Aliquota : 0.0);
     })},
    {"ws_001_in_nfse_opcao_envio_e_mail", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Contato.Email.empty() ? "N" : "S"); })},
    {"ws_001_in_opcao_execucao", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.Execucao); })},
};

}  // namespace vero::documents::nfse::siappa
