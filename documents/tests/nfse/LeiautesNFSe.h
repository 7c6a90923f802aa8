/*
 * Runs one note through a layout class picked by family number and class name, and hands the
 * resulting XML to xmllint for a schema check. Escritor and Leitor choose the maker, and the
 * helpers built on them make a fresh object, point it at the caller's note and run it once. For a
 * schema check, the written RPS first goes into a batch of one, and the version chosen there also
 * picks the schema file.
 */
#pragma once
// For the provider layout tests: writers and readers made by class name
// through the family makers, as a provider makes them, and the document
// text without its declaration.

#include "documents/tests/nfse/ProvedorV2.h"
#include "documents/tests/nfse/SemDeclaracao.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {

// What one run of a writer gave: the XML without its declaration, and the alerts joined with a
// line feed after each.
struct TEscrito {
  std::string Xml;
  std::string Alertas;
};

// The writer keeps a pointer to the note, so the note must outlive the run. Alerts are read after
// GerarXml, and a false result is recorded without stopping, so the caller still gets the text to
// compare.
inline TEscrito Escrito(TNFSeWClass& w, TNFSe& n, TVersaoNFSe versao) {
  w.NFSe = &n;
  w.VersaoNFSe = versao;
  EXPECT_TRUE(w.GerarXml());
  return {SemDeclaracao(w.Document().SaveToXml()), Alertas(w)};
}

// The writer of that class of the family (1: ABRASF 1.00, 2: 2.0x, 0: own).
inline std::unique_ptr<TNFSeWClass> Escritor(int familia, IVozuNFSeXProvider& p, std::string_view classe) {
  // A family other than 0, 1 or 2 leaves the pointer null, which the check below reports together
  // with the class name.
  std::unique_ptr<TNFSeWClass> w;
  if (familia == 1) w = CriarEscritorABRASFv1(p, classe);
  if (familia == 2) w = CriarEscritorABRASFv2(p, classe);
  if (familia == 0) w = CriarEscritorProprio(p, classe);
  EXPECT_NE(w, nullptr) << classe;
  if (w) {
    // Guards against a maker that answers the name with an object of another class.
    EXPECT_EQ(w->ClassName(), classe);
  }
  return w;
}

inline std::unique_ptr<TNFSeRClass> Leitor(int familia, IVozuNFSeXProvider& p, std::string_view classe) {
  std::unique_ptr<TNFSeRClass> r;
  if (familia == 1) r = CriarLeitorABRASFv1(p, classe);
  if (familia == 2) r = CriarLeitorABRASFv2(p, classe);
  if (familia == 0) r = CriarLeitorProprio(p, classe);
  EXPECT_NE(r, nullptr) << classe;
  if (r) {
    EXPECT_EQ(r->ClassName(), classe);
  }
  return r;
}

inline TEscrito Escrever(int familia, std::string_view classe, IVozuNFSeXProvider& p, TNFSe& n,
                         TVersaoNFSe versao = TVersaoNFSe::ve100) {
  // Escritor has already recorded the failure, so the empty result only keeps the caller from
  // using a null writer.
  auto w = Escritor(familia, p, classe);
  if (!w) return {};
  return Escrito(*w, n, versao);
}

inline void Ler(int familia, std::string_view classe, IVozuNFSeXProvider& p, const std::string& xml, TNFSe& n) {
  auto r = Leitor(familia, p, classe);
  // ASSERT leaves this function only. The calling test goes on with the note as it stands, unless
  // it checks for a fatal failure itself.
  ASSERT_NE(r, nullptr);
  r->NFSe = &n;
  r->SetArquivo(xml);
  ASSERT_TRUE(r->LerXml());
}

inline std::string Ini(int familia, std::string_view classe, IVozuNFSeXProvider& p, TNFSe& n) {
  auto w = Escritor(familia, p, classe);
  if (!w) return {};
  // No version is set here, unlike in Escrever, so the INI is made with the one the writer starts
  // with.
  w->NFSe = &n;
  return w->GerarIni();
}

inline void LerIni(int familia, std::string_view classe, IVozuNFSeXProvider& p, const std::string& ini, TNFSe& n) {
  auto r = Leitor(familia, p, classe);
  ASSERT_NE(r, nullptr);
  r->NFSe = &n;
  // SetArquivo receives the INI text itself, not a path, and must come before LerIni.
  r->SetArquivo(ini);
  ASSERT_TRUE(r->LerIni());
}

// The message of what reading the text raises ("" when it reads).
inline std::string ErroAoLer(int familia, std::string_view classe, IVozuNFSeXProvider& p, const std::string& xml) {
  auto r = Leitor(familia, p, classe);
  if (!r) return "sem leitor";
  TNFSe n;
  r->NFSe = &n;
  r->SetArquivo(xml);
  try {
    // The boolean result is dropped and only an exception gives a message, so a reader that
    // returns false without raising also yields "".
    r->LerXml();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// One section of an INI text, its lines up to the blank line.
inline std::string SecaoIni(const std::string& ini, const std::string& nome) {
  const auto i = ini.find("[" + nome + "]\r\n");
  if (i == std::string::npos) return "(ausente)";
  // Searches from the header on, and the cut keeps the last line's own CRLF. In
  // "[A]\r\nX=1\r\n\r\n[B]" the blank line is found at 8, so 8 + 2 - 0 = 10 characters are
  // returned. Without a blank line the section runs to the end of the text.
  const auto fim = ini.find("\r\n\r\n", i);
  return ini.substr(i, fim == std::string::npos ? std::string::npos : fim + 2 - i);
}


inline std::string EsquemasABRASF() {
  // The trailing slash matters, because callers append the schema's file name directly.
  return std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";
}

// A 2.0x RPS inside a batch of one, as its version's schema wants it.
inline std::string LoteV2(const std::string& rps, TVersaoNFSe versao) {
  // An XML declaration may stand only at the start of a document, so the RPS must lose its own
  // before it goes inside the batch.
  std::string corpo = SemDeclaracao(rps);
  const std::string prestador =
      "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal>";
  // Versions other than 2.01 and 2.04 are labelled 2.02. EsquemaV2 makes the same choice of
  // schema, so the two must change together.
  const std::string v = versao == TVersaoNFSe::ve201 ? "2.01" : versao == TVersaoNFSe::ve204 ? "2.04" : "2.02";
  // The leading space is part of the searched text, so erasing it from an opening tag leaves no
  // gap behind. Only this exact spelling of the attribute is matched.
  const std::string ns = std::string(" xmlns=\"") + kNameSpaceV2 + "\"";
  // The 2.04 schema declares no target namespace.
  if (versao == TVersaoNFSe::ve204)
    for (size_t p = corpo.find(ns); p != std::string::npos; p = corpo.find(ns)) corpo.erase(p, ns.size());
  // The 2.04 batch holds the provider's identification inside a Prestador element, while the
  // others have it directly under LoteRps. The quantity is fixed at 1, so the text passed in must
  // hold a single RPS.
  return "<EnviarLoteRpsEnvio" + (versao == TVersaoNFSe::ve204 ? std::string() : ns) + "><LoteRps Id=\"L1\" versao=\"" +
         v + "\"><NumeroLote>1</NumeroLote>" +
         (versao == TVersaoNFSe::ve204 ? "<Prestador>" + prestador + "</Prestador>" : prestador) +
         "<QuantidadeRps>1</QuantidadeRps><ListaRps>" + corpo + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
}

inline std::string EsquemaV2(const std::string& rps, TVersaoNFSe versao) {
  const char* xsd = versao == TVersaoNFSe::ve201   ? "nfse_v2_01.xsd"
                    : versao == TVersaoNFSe::ve204 ? "nfse_v2_04.xsd"
                                                   : "nfse_v2_02.xsd";
  return Esquema(LoteV2(rps, versao), EsquemasABRASF() + xsd);
}

// xmllint's messages alone, one per line, without the file name.
inline std::vector<std::string> ErrosEsquema(const std::string& xml, const std::string& xsd) {
  vero::testsupport::TToolSandbox dir("nfse-leiaute");
  dir.Write("doc.xml", xml);
  // The -o pattern cuts off what precedes "Element " and drops lines without it, such as the
  // closing "fails to validate". An empty list therefore says only that no such message came. The
  // final true keeps a grep that finds nothing from setting the exit code.
  const auto r = dir.Run("xmllint --noout --schema '" + xsd +
                         "' doc.xml 2>&1 | grep -v validates | "
                         "grep -o 'Element .*' ; true");
  std::vector<std::string> linhas;
  size_t inicio = 0;
  for (size_t p = r.output.find('\n'); p != std::string::npos; p = r.output.find('\n', inicio)) {
    // Blank lines are skipped: "a\n\nb\n" gives "a" and "b". Text after the last line feed would
    // not be added.
    if (p > inicio) linhas.push_back(r.output.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  return linhas;
}

// An ABRASF 1.00 note with every usual group (no building site).
inline void PreencherABRASFv1(TNFSe& n) {
  n.IdentificacaoRps.Numero = "10";
  n.IdentificacaoRps.Serie = "A1";
  // Date and time are numbers that add up, the time being a fraction of a day: 2025-03-01
  // 10:20:30.
  n.DataEmissao = vero::rtl::EncodeDate(2025, 3, 1) + vero::rtl::EncodeTime(10, 20, 30, 0);
  n.NaturezaOperacao = TnfseNaturezaOperacao::no1;
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  TDadosServico& s = n.Servico;
  s.ItemListaServico = "107";
  s.CodigoCnae = "6201501";
  s.CodigoTributacaoMunicipio = "0107";
  s.Discriminacao = "Suporte tecnico";
  s.CodigoMunicipio = "3550308";
  s.Valores.ValorServicos = 1000;
  s.Valores.ValorPis = 6.5;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  s.Valores.ValorIss = 50;
  s.Valores.BaseCalculo = 1000;
  s.Valores.Aliquota = 5;
  // The amounts agree with one another: 5 per cent of 1000 is the 50 of ISS, and 1000 less the 6.5
  // of PIS is 993.5. The ISS is not taken off the net value.
  s.Valores.ValorLiquidoNfse = 993.5;
  // The same CNPJ and municipal registration that LoteV1 writes in the batch header.
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "44555666000199";
  t.RazaoSocial = "Cliente Exemplo Ltda";
  t.Endereco.Endereco = "Rua das Flores";
  t.Endereco.Numero = "10";
  t.Endereco.Bairro = "Centro";
  t.Endereco.CodigoMunicipio = "3550308";
  t.Endereco.UF = "SP";
  t.Endereco.CEP = "01001000";
  t.Contato.Email = "contato@cliente.com.br";
}

// An ABRASF 1.00 RPS inside a batch of one (the batch's Id attribute named
// as the provider names it).
inline std::string LoteV1(const std::string& rps, const std::string& ns = kNameSpaceABRASF,
                          const std::string& id = "id") {
  // XML names are case-sensitive, so "id" and "Id" are different attributes to a schema. The
  // namespace on the root also covers the unprefixed header elements.
  return "<EnviarLoteRpsEnvio xmlns=\"" + ns + "\"><LoteRps " + id +
         "=\"Lote_7\"><NumeroLote>7</NumeroLote><Cnpj>11222333000181</Cnpj>"
         "<InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps><ListaRps>" +
         SemDeclaracao(rps) + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
}

inline std::string EsquemasMunicipais() {
  return std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/";
}

// A plain substring search, so spacing and attribute order count.
inline bool Tem(const std::string& xml, std::string_view trecho) { return xml.find(trecho) != std::string::npos; }

}  // namespace vero::documents::nfse::testes
