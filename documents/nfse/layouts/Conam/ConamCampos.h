#pragma once
// The element tables of the Conam RPS record ("Reg20Item"), in the record's
// order. Each row's writer side gives the element's text and its reader
// side puts the element back as the RPS reading takes it (the codes
// "RPS"/"RPC", "SIM"/"NAO", the place of service read into the provider's
// address), so one table serves both. The descriptions ("DiscrSrv",
// "DiscrDed") change line breaks with the provider's text and are done by
// the writer and the reader themselves.

#include <algorithm>
#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXIni.h"
#include "documents/nfse/VozuNFSeXPaises.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::conam {

using F = TFormatoCampo;

// Written from one path, read into another.
constexpr TMembroCampo<TNFSe> Cruzado(TMembroCampo<TNFSe> escrita, TMembroCampo<TNFSe> leitura) {
  return {escrita.Valor, leitura.Atribuir};
}

inline const vero::rtl::TFormatSettings& FormatoBr() {
  static const vero::rtl::TFormatSettings fs = vero::rtl::TFormatSettings::BrazilianPortuguese();
  return fs;
}

// The taker's document: the two marker words as they stand, any other
// text by its digits.
inline std::string DocumentoTomador(const TNFSe& n) {
  const std::string d = vero::rtl::Trim(n.Tomador.IdentificacaoTomador.CNPJCPF);
  if (d == "CONSUMIDOR" || d == "EXTERIOR") return d;
  return vero::foundation::OnlyNumber(d);
}

inline std::string NomeCidade(std::string nome) {
  std::replace(nome.begin(), nome.end(), '\'', ' ');
  for (char& c : nome)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return nome;
}

inline std::string Ultimos(const std::string& t, size_t n) { return t.size() > n ? t.substr(t.size() - n) : t; }

// A day/month/year text read with the fixed Brazilian settings; an empty
// one stores nothing, one that is no date raises.
inline bool LerData(const TVariant& v, vero::rtl::TDateTime& d) {
  const std::string s = v.AsString();
  if (s.empty()) return false;
  d = vero::rtl::StrToDate(s, FormatoBr());
  return true;
}

using N = TNFSe;
using S = TDadosServico;
using V = TValores;
using T = TDadosTomador;
using E = TEndereco;

inline constexpr TDescricaoCampo<N> kReg20[] = {
    {"TipoNFS",
     "#1",
     F::fcTexto,
     1,
     3,
     1,
     {},
     {[](const N& n) { return TVariant(n.IdentificacaoRps.Tipo == TTipoRPS::trRPS ? "RPS" : "RPC"); },
      [](N& n, const TVariant& v) {
        n.IdentificacaoRps.Tipo = v.AsString() == "RPS" ? TTipoRPS::trRPS : TTipoRPS::trNenhum;
      }}},
    {"NumRps", "#1", F::fcTexto, 1, 9, 1, {}, Em<&N::IdentificacaoRps, &TIdentificacaoRps::Numero>()},
    {"SerRps",
     "#1",
     F::fcTexto,
     1,
     3,
     1,
     {},
     {[](const N& n) { return TVariant(n.IdentificacaoRps.Serie.empty() ? std::string("001") : n.IdentificacaoRps.Serie); },
      [](N& n, const TVariant& v) { n.IdentificacaoRps.Serie = v.AsString(); }}},
    {"DtEmi",
     "#1",
     F::fcTexto,
     1,
     10,
     1,
     {},
     {[](const N& n) { return TVariant(vero::rtl::FormatDateTime("dd/mm/yyyy", n.DataEmissaoRps, FormatoBr())); },
      [](N& n, const TVariant& v) {
        vero::rtl::TDateTime d = 0;
        if (!LerData(v, d)) return;
        n.DataEmissaoRps = d;
        n.Competencia = d;
      }}},
    {"RetFonte",
     "#1",
     F::fcTexto,
     1,
     3,
     1,
     {},
     {[](const N& n) {
        const TnfseIssRetido r = n.Servico.Valores.IssRetido;
        return TVariant(r == TnfseIssRetido::stNormal || r == TnfseIssRetido::stDevidoForaNaoRetido ? "NAO" : "SIM");
      },
      [](N& n, const TVariant& v) {
        n.Servico.Valores.IssRetido = v.AsString() == "NAO" ? TnfseIssRetido::stNormal : TnfseIssRetido::stRetencao;
      }}},
    {"CodSrv", "#1", F::fcTexto, 1, 5, 1, {}, Em<&N::Servico, &S::ItemListaServico>()},
    {"DiscrSrv", "#1", F::fcTexto, 1, 4000, 1, {}, {}},
    {"VlNFS", "#1", F::fcDecimal2, 1, 16, 1, {}, Em<&N::Servico, &S::Valores, &V::ValorServicos>()},
    {"VlDed", "#1", F::fcDecimal2, 1, 16, 1, {}, Em<&N::Servico, &S::Valores, &V::ValorDeducoes>()},
    {"DiscrDed", "#1", F::fcTexto, 1, 4000, 1, {}, {}},
    {"VlBasCalc", "#1", F::fcDecimal2, 1, 16, 1, {}, Em<&N::Servico, &S::Valores, &V::BaseCalculo>()},
    {"AlqIss", "#1", F::fcDecimal2, 1, 5, 1, {}, Em<&N::Servico, &S::Valores, &V::Aliquota>()},
    {"VlIss", "#1", F::fcDecimal2, 1, 16, 1, {}, Em<&N::Servico, &S::Valores, &V::ValorIss>()},
    {"VlIssRet", "#1", F::fcDecimal2, 1, 16, 1, {}, Em<&N::Servico, &S::Valores, &V::ValorIssRetido>()},
    {"CpfCnpTom",
     "#1",
     F::fcTexto,
     1,
     14,
     1,
     {},
     {[](const N& n) { return TVariant(DocumentoTomador(n)); },
      [](N& n, const TVariant& v) { n.Tomador.IdentificacaoTomador.CNPJCPF = v.AsString(); }}},
    {"RazSocTom", "#1", F::fcTexto, 1, 60, 1, {}, Em<&N::Tomador, &T::RazaoSocial>()},
    {"TipoLogtom", "#1", F::fcTexto, 1, 10, 1, {}, Em<&N::Tomador, &T::Endereco, &E::TipoLogradouro>()},
    {"LogTom", "#1", F::fcTexto, 1, 60, 1, {}, Em<&N::Tomador, &T::Endereco, &E::Endereco>()},
    {"NumEndTom", "#1", F::fcTexto, 1, 10, 1, {}, Em<&N::Tomador, &T::Endereco, &E::Numero>()},
    {"ComplEndTom", "#1", F::fcTexto, 1, 60, 1, {}, Em<&N::Tomador, &T::Endereco, &E::Complemento>()},
    {"BairroTom", "#1", F::fcTexto, 1, 60, 1, {}, Em<&N::Tomador, &T::Endereco, &E::Bairro>()},
    {"MunTom",
     "#1",
     F::fcTexto,
     1,
     60,
     1,
     {},
     {[](const N& n) {
        const std::string d = DocumentoTomador(n);
        if (d == "EXTERIOR") return TVariant(std::string("EXTERIOR"));
        return TVariant(NomeCidade(d == "CONSUMIDOR" ? n.Prestador.Endereco.xMunicipio : n.Tomador.Endereco.xMunicipio));
      },
      [](N& n, const TVariant& v) { n.Tomador.Endereco.xMunicipio = v.AsString(); }}},
    {"SiglaUFTom",
     "#1",
     F::fcTexto,
     2,
     2,
     1,
     {},
     {[](const N& n) {
        const std::string d = DocumentoTomador(n);
        if (d == "EXTERIOR") return TVariant(std::string("EX"));
        return TVariant(d == "CONSUMIDOR" ? n.Prestador.Endereco.UF : n.Tomador.Endereco.UF);
      },
      [](N& n, const TVariant& v) { n.Tomador.Endereco.UF = v.AsString(); }}},
    {"CepTom",
     "#1",
     F::fcTexto,
     1,
     8,
     1,
     {},
     {[](const N& n) {
        const std::string d = DocumentoTomador(n);
        if (d == "CONSUMIDOR" || d == "EXTERIOR") return TVariant(std::string());
        return TVariant(vero::foundation::OnlyNumber(n.Tomador.Endereco.CEP));
      },
      [](N& n, const TVariant& v) { n.Tomador.Endereco.CEP = v.AsString(); }}},
    {"Telefone",
     "#1",
     F::fcTexto,
     1,
     10,
     1,
     {},
     {[](const N& n) {
        if (DocumentoTomador(n) == "CONSUMIDOR") return TVariant(std::string());
        return TVariant(Ultimos(vero::foundation::OnlyNumber(n.Tomador.Contato.Telefone), 8));
      },
      [](N& n, const TVariant& v) { n.Tomador.Contato.Telefone = v.AsString(); }}},
    {"InscricaoMunicipal",
     "#1",
     F::fcTexto,
     1,
     20,
     1,
     {},
     {[](const N& n) {
        const std::string d = DocumentoTomador(n);
        if (d == "CONSUMIDOR" || d == "EXTERIOR") return TVariant(std::string());
        return TVariant(n.Tomador.IdentificacaoTomador.InscricaoMunicipal);
      },
      [](N& n, const TVariant& v) { n.Tomador.IdentificacaoTomador.InscricaoMunicipal = v.AsString(); }}},
};

// Only for a service at the provider's address; the reader puts the
// address into the provider's.
using Pr = TDadosPrestador;
inline constexpr TDescricaoCampo<N> kLocPre[] = {
    {"TipoLogLocPre", "#1", F::fcTexto, 1, 10, 1, {},
     Cruzado(Em<&N::Servico, &S::Endereco, &E::TipoLogradouro>(), Em<&N::Prestador, &Pr::Endereco, &E::TipoLogradouro>())},
    {"LogLocPre", "#1", F::fcTexto, 1, 60, 1, {},
     {Em<&N::Servico, &S::Endereco, &E::Endereco>().Valor,
      [](N& n, const TVariant& v) {
        n.Prestador.Endereco.Endereco = v.AsString();
        n.LogradouLocalPrestacaoServico = n.Prestador.Endereco.Endereco == n.Tomador.Endereco.Endereco
                                              ? TLogradouroLocalPrestacaoServico::llpTomador
                                              : TLogradouroLocalPrestacaoServico::llpPrestador;
      }}},
    {"NumEndLocPre", "#1", F::fcTexto, 1, 10, 1, {},
     Cruzado(Em<&N::Servico, &S::Endereco, &E::Numero>(), Em<&N::Prestador, &Pr::Endereco, &E::Numero>())},
    {"ComplEndLocPre", "#1", F::fcTexto, 1, 60, 1, {},
     Cruzado(Em<&N::Servico, &S::Endereco, &E::Complemento>(), Em<&N::Prestador, &Pr::Endereco, &E::Complemento>())},
    {"BairroLocPre", "#1", F::fcTexto, 1, 60, 1, {},
     Cruzado(Em<&N::Servico, &S::Endereco, &E::Bairro>(), Em<&N::Prestador, &Pr::Endereco, &E::Bairro>())},
    {"MunLocPre", "#1", F::fcTexto, 1, 60, 1, {},
     Cruzado(Em<&N::Servico, &S::Endereco, &E::xMunicipio>(), Em<&N::Prestador, &Pr::Endereco, &E::xMunicipio>())},
    {"SiglaUFLocpre", "#1", F::fcTexto, 2, 2, 1, {},
     Cruzado(Em<&N::Servico, &S::Endereco, &E::UF>(), Em<&N::Prestador, &Pr::Endereco, &E::UF>())},
    {"CepLocPre", "#1", F::fcTexto, 1, 8, 1, {},
     Cruzado(Em<&N::Servico, &S::Endereco, &E::CEP>(), Em<&N::Prestador, &Pr::Endereco, &E::CEP>())},
};

// "Email2" and "Email3" only as far as the note's list goes; read back,
// each non-empty one is a new item of the list.
inline void NovoEmail(N& n, const TVariant& v) {
  const std::string s = v.AsString();
  if (!s.empty()) n.email().New()->emailCC = s;
}
inline constexpr TDescricaoCampo<N> kEmails[] = {
    {"Email1", "#1", F::fcTexto, 1, 120, 1, {}, Em<&N::Tomador, &T::Contato, &TContato::Email>()},
    {"Email2", "#1", F::fcTexto, 1, 120, 1, {},
     {[](const N& n) { return TVariant(n.email().Count() > 0 ? n.email().Items(0)->emailCC : std::string()); },
      NovoEmail}},
    {"Email3", "#1", F::fcTexto, 1, 120, 1, {},
     {[](const N& n) { return TVariant(n.email().Count() > 1 ? n.email().Items(1)->emailCC : std::string()); },
      NovoEmail}},
};

// ---- Reg30: one item per federal tax with a rate ----

struct TTributoConam {
  std::string_view Sigla;
  double V::*Aliquota;
  double V::*Valor;
  double TtribFed::*Base;
  // The base is written only when above 0 (all but PIS and COFINS).
  bool BaseSoPositiva;
};
inline constexpr TTributoConam kTributos[] = {
    {"PIS", &V::AliquotaPis, &V::ValorPis, &TtribFed::vBCPisCofins, false},
    {"COFINS", &V::AliquotaCofins, &V::ValorCofins, &TtribFed::vBCPisCofins, false},
    {"CSLL", &V::AliquotaCsll, &V::ValorCsll, &TtribFed::vBCCSLL, true},
    {"INSS", &V::AliquotaInss, &V::ValorInss, &TtribFed::vBCPCP, true},
    {"IR", &V::AliquotaIr, &V::ValorIr, &TtribFed::vBCPIRRF, true},
};

// ---- Reg50: the address of a record, whatever the model's form ----

struct TEnderecoReg50 {
  std::string CEP;
  int32_t cPais = 0;
  std::string cEndPost, xCidade, xEstProvReg;
  std::string Logradouro, Numero, Complemento, Bairro;
};

inline constexpr TDescricaoCampo<TEnderecoReg50> kEnderecoExterior[] = {
    {"EndExtPais", "#1", F::fcTexto, 2, 2, 1, {},
     {[](const TEnderecoReg50& e) { return TVariant(CodigoPaisToISOAlfa2(e.cPais)); }, nullptr}},
    {"EndExtCodPost", "#1", F::fcTexto, 1, 11, 1, {}, Membro<&TEnderecoReg50::cEndPost>()},
    {"EndExtCidade", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEnderecoReg50::xCidade>()},
    {"EndExtEstProvReg", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEnderecoReg50::xEstProvReg>()},
};
inline constexpr TDescricaoCampo<TEnderecoReg50> kEnderecoLogradouro[] = {
    {"EndLog", "#1", F::fcTexto, 1, 255, 1, {}, Membro<&TEnderecoReg50::Logradouro>()},
    {"EndNum", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEnderecoReg50::Numero>()},
    {"EndCompl", "#1", F::fcTexto, 1, 156, 0, {}, Membro<&TEnderecoReg50::Complemento>()},
    {"EndBairro", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEnderecoReg50::Bairro>()},
};

// ---- Reg60_RTC ----

using IB = TIBSCBSDPS;
inline constexpr TDescricaoCampo<IB> kReg60[] = {
    {"Finalidade", "#1", F::fcTexto, 1, 1, 1, {},
     {[](const IB& g) { return TVariant(finNFSeToStr(g.finNFSe)); }, nullptr}},
    {"IndConsFin", "#1", F::fcTexto, 3, 3, 1, {},
     {[](const IB& g) { return TVariant(g.indFinal == TindFinal::ifSim ? "SIM" : "NAO"); }, nullptr}},
    {"IndDest", "#1", F::fcTexto, 3, 3, 1, {},
     {[](const IB& g) {
        return TVariant(g.indDest == TindDest::idTomadorAdquirenteDestinatarioIguais ? "SIM" : "NAO");
      },
      nullptr}},
    {"IndOpeOne", "#1", F::fcTexto, 3, 3, 1, {},
     {[](const IB& g) { return TVariant(g.IndOpeOne == TIndicador::tiSim ? "SIM" : "NAO"); }, nullptr}},
    {"IndCodOpe", "#1", F::fcTexto, 6, 6, 1, {}, Membro<&IB::cIndOp>()},
    {"VlReeRepRes", "#1", F::fcDecimal2, 1, 15, 0, {}, Membro<&IB::ValorReeRepRes>()},
};

}  // namespace vero::documents::nfse::conam
