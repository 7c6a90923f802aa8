#pragma once
// The ISSMap "rps" record in its order: every value but the access key
// ("Key") goes out enciphered, one AES block under the authorisation key,
// as Base64. The rows give the plain text of each value; the writer
// enciphers it, so the length limits apply to the 24 Base64 characters.

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/crypto/VozuAES.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::issmap {

using F = TFormatoCampo;

// What a row sees: the note, its description under the provider's line
// break and the access key.
struct TNotaISSMap {
  const TNFSe& N;
  std::string Descricao;
  std::string ChaveAcesso;
};

// An amount as the system takes it: "#.00" in the Brazilian form whatever
// the machine's settings; empty for a value not above 0 unless the row
// formats zero too.
inline std::string Valor(double v, bool tambemZero = false) {
  static const vero::rtl::TFormatSettings kBrasil = vero::rtl::TFormatSettings::BrazilianPortuguese();
  return v > 0 || tambemZero ? vero::rtl::FormatFloat("#.00", v, kBrasil) : std::string();
}

// The zero date too.
inline std::string DataHora(vero::rtl::TDateTime d) {
  return vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", d);
}

// The Base64 of the first 16 bytes of the text, zero-filled, enciphered;
// empty for an empty text, which is never enciphered.
std::string Cifrado(vero::foundation::TVozuAESBloco& AAes, std::string_view ATexto);

using S = TNotaISSMap;
#define VERO_ISSMAP_CAMPO(tag, max, oc, expr)                       \
  {tag, "#1", F::fcTexto, 1, max, oc, {}, Escrito<S>([](const S& s) { \
     const TNFSe& n = s.N;                                            \
     (void)n;                                                         \
     return TVariant(std::string(expr));                              \
   }),                                                                \
   ""}

inline constexpr TDescricaoCampo<S> kAntesDaChave[] = {
    VERO_ISSMAP_CAMPO("aliquota", 5, 1, Valor(n.Servico.Valores.Aliquota)),
    VERO_ISSMAP_CAMPO("status", 10, 1, "normal"),
    VERO_ISSMAP_CAMPO("cepPrestador", 8, 1, n.Prestador.Endereco.CEP),
    VERO_ISSMAP_CAMPO("cepTomador", 8, 1, n.Tomador.Endereco.CEP),
    VERO_ISSMAP_CAMPO("cidadePrestador", 100, 1, n.Prestador.Endereco.xMunicipio),
    VERO_ISSMAP_CAMPO("cidadeTomador", 100, 1, n.Tomador.Endereco.xMunicipio),
    VERO_ISSMAP_CAMPO("codigoServicoPrestado", 5, 1, n.Servico.ItemListaServico),
    VERO_ISSMAP_CAMPO("cpfCnpjPrestador", 14, 1, n.Prestador.IdentificacaoPrestador.CNPJCPF),
    VERO_ISSMAP_CAMPO("cpfCnpjTomador", 14, 1, n.Tomador.IdentificacaoTomador.CNPJCPF),
    VERO_ISSMAP_CAMPO("numeroNfse", 15, 1, n.Numero),
    VERO_ISSMAP_CAMPO("dataHoraEmissao", 19, 1, DataHora(n.DataEmissaoRps)),
    VERO_ISSMAP_CAMPO("descServico", 4000, 1, s.Descricao),
    VERO_ISSMAP_CAMPO("emailPrestador", 60, 0, n.Prestador.Contato.Email),
    VERO_ISSMAP_CAMPO("emailTomador", 60, 0, n.Tomador.Contato.Email),
    VERO_ISSMAP_CAMPO("enderecoPrestador", 120, 1, n.Prestador.Endereco.Endereco),
    VERO_ISSMAP_CAMPO("enderecoTomador", 120, 1, n.Tomador.Endereco.Endereco),
    VERO_ISSMAP_CAMPO("estadoPrestador", 2, 1, n.Prestador.Endereco.UF),
    VERO_ISSMAP_CAMPO("estadoTomador", 2, 1, n.Tomador.Endereco.UF),
    VERO_ISSMAP_CAMPO("ieRgPrestador", 30, 0, n.Prestador.IdentificacaoPrestador.InscricaoEstadual),
    VERO_ISSMAP_CAMPO("ieRgTomador", 30, 0, n.Tomador.IdentificacaoTomador.InscricaoEstadual),
    VERO_ISSMAP_CAMPO("imPrestador", 30, 0, n.Prestador.IdentificacaoPrestador.InscricaoMunicipal),
    VERO_ISSMAP_CAMPO("imTomador", 30, 0, n.Tomador.IdentificacaoTomador.InscricaoMunicipal),
};

// In plain.
inline constexpr TDescricaoCampo<S> kChave[] = {
    VERO_ISSMAP_CAMPO("Key", 19, 1, s.ChaveAcesso),
};

inline constexpr TDescricaoCampo<S> kDepoisDaChave[] = {
    VERO_ISSMAP_CAMPO("localExecucao", 32, 1, n.Servico.MunicipioPrestacaoServico),
    VERO_ISSMAP_CAMPO("motivoCancelamento", 500, 0, n.MotivoCancelamento),
    VERO_ISSMAP_CAMPO("nomeRazaoPrestador", 120, 1, n.Prestador.RazaoSocial),
    VERO_ISSMAP_CAMPO("nomeRazaoTomador", 120, 1, n.Tomador.RazaoSocial),
    VERO_ISSMAP_CAMPO("numeroRPS", 19, 1, n.IdentificacaoRps.Numero),
    VERO_ISSMAP_CAMPO("retidoNaFonte", 1, 1, n.Servico.Valores.IssRetido == TnfseIssRetido::stRetencao ? "S" : "N"),
    VERO_ISSMAP_CAMPO("servicoPrestado", 1000, 0, n.Servico.xItemListaServico),
    VERO_ISSMAP_CAMPO("valorBaseCalculo", 15, 1, Valor(n.Servico.Valores.BaseCalculo)),
    VERO_ISSMAP_CAMPO("valorDeducoes", 15, 1, Valor(n.Servico.Valores.ValorDeducoes, true)),
    VERO_ISSMAP_CAMPO("valorIss", 15, 1, Valor(n.Servico.Valores.ValorIss)),
    VERO_ISSMAP_CAMPO("valorNota", 15, 1, Valor(n.Servico.Valores.ValorLiquidoNfse)),
    VERO_ISSMAP_CAMPO("naturezaOperacao", 100, 1, VozuNFSeXConversao::NaturezaOperacaoToStr(n.NaturezaOperacao)),
    VERO_ISSMAP_CAMPO("valorCredito", 15, 1, Valor(n.ValorCredito, true)),
    VERO_ISSMAP_CAMPO("numeroNFSE", 19, 1, n.Numero),
    VERO_ISSMAP_CAMPO("dataHoraEmissaoRPS", 19, 1, DataHora(n.DataEmissaoRps)),
    VERO_ISSMAP_CAMPO("resposta", 3, 1, n.NumeroLote),
};

#undef VERO_ISSMAP_CAMPO

}  // namespace vero::documents::nfse::issmap
