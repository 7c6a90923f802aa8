// The document core's costly steps: signing a 100-item NF-e and checking
// that signature (beside the xmlsec1 command doing the same, so the numbers
// have a yardstick), schema validation of a real NF-e against the 4.00
// package, and a SOAP round trip through the HTTP back-end to the local
// test server.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/tests/core_ssl/ServidorTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using vero::documents::TDFeSSL;
using vero::documents::TSSLCryptLib;
using vero::documents::TSSLHttpLib;
using vero::documents::TSSLXmlSignLib;
using vero::testsupport::ReadWholeFile;
using vero::testsupport::TToolSandbox;

constexpr const char* cSenhaPFX = "nfephp";
constexpr const char* cIdNFe = "NFe35200159594315000157550010000000012062777161";

std::string DadosTeste(const std::string& ACaminho) { return std::string(VERO_TESTDATA_DIR) + "/" + ACaminho; }

std::string ArquivoPFX() {
  return DadosTeste("test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/test_certificate.pfx");
}

// An NF-e-shaped document with 100 items; only its size and shape matter
// for signing, so it is not held to the schema.
std::string NFeCemItens() {
  std::string xml =
      "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"" + std::string(cIdNFe) +
      "\" versao=\"4.00\"><ide><cUF>35</cUF><cNF>06277716</cNF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie>"
      "<nNF>1</nNF><dhEmi>2020-01-15T10:00:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG>"
      "<tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>1</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal>"
      "<indPres>1</indPres><procEmi>0</procEmi><verProc>1.0</verProc></ide>"
      "<emit><CNPJ>59594315000157</CNPJ><xNome>EMITENTE DE TESTE LTDA</xNome><enderEmit><xLgr>RUA A</xLgr>"
      "<nro>100</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF>"
      "<CEP>01001000</CEP></enderEmit><IE>111111111111</IE><CRT>3</CRT></emit>"
      "<dest><CNPJ>93623057000128</CNPJ><xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>"
      "<enderDest><xLgr>RUA B</xLgr><nro>200</nro><xBairro>CENTRO</xBairro><cMun>4314902</cMun>"
      "<xMun>PORTO ALEGRE</xMun><UF>RS</UF><CEP>90010000</CEP></enderDest><indIEDest>9</indIEDest></dest>";
  for (int i = 1; i <= 100; ++i) {
    const std::string n = std::to_string(i);
    xml += "<det nItem=\"" + n + "\"><prod><cProd>" + n + "</cProd><cEAN>SEM GTIN</cEAN><xProd>PRODUTO DE TESTE " +
           n +
           "</xProd><NCM>84713012</NCM><CFOP>6102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>10.00</vUnCom>"
           "<vProd>10.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>1.0000</qTrib>"
           "<vUnTrib>10.00</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST>"
           "<modBC>3</modBC><vBC>10.00</vBC><pICMS>12.00</pICMS><vICMS>1.20</vICMS></ICMS00></ICMS>"
           "<PIS><PISAliq><CST>01</CST><vBC>10.00</vBC><pPIS>1.65</pPIS><vPIS>0.17</vPIS></PISAliq></PIS>"
           "<COFINS><COFINSAliq><CST>01</CST><vBC>10.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>0.76</vCOFINS>"
           "</COFINSAliq></COFINS></imposto></det>";
  }
  xml +=
      "<total><ICMSTot><vBC>1000.00</vBC><vICMS>120.00</vICMS><vProd>1000.00</vProd><vPIS>17.00</vPIS>"
      "<vCOFINS>76.00</vCOFINS><vNF>1000.00</vNF></ICMSTot></total><transp><modFrete>9</modFrete></transp>"
      "<pag><detPag><tPag>01</tPag><vPag>1000.00</vPag></detPag></pag></infNFe></NFe>";
  return xml;
}

// The same signature the facade makes by default (SHA-1, C14N 1.0,
// enveloped), as an xmlsec1 template.
std::string ModeloXmlSec(const std::string& ANFe) {
  const std::string assinatura =
      "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
      "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
      "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
      "<Reference URI=\"#" + std::string(cIdNFe) + "\"><Transforms>"
      "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
      "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
      "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue/></Reference>"
      "</SignedInfo><SignatureValue/><KeyInfo><X509Data><X509Certificate/></X509Data></KeyInfo></Signature>";
  std::string xml = ANFe;
  xml.insert(xml.rfind("</NFe>"), assinatura);
  return xml;
}

std::unique_ptr<TDFeSSL> NovoSSL() {
  auto ssl = std::make_unique<TDFeSSL>();
  ssl->SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl->SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  ssl->SetArquivoPFX(ArquivoPFX());
  ssl->SetSenha(cSenhaPFX);
  return ssl;
}

// The xmlsec1 side: key and certificate as PEM, the template and a signed
// copy written once into a temporary folder.
class TXmlSec {
 public:
  static TXmlSec& Instancia() {
    static TXmlSec xmlsec;
    return xmlsec;
  }
  const TToolSandbox& Pasta() const { return fPasta; }

 private:
  TXmlSec() {
    std::string pfx = "'";
    pfx += ArquivoPFX();
    pfx += "' -passin pass:";
    pfx += cSenhaPFX;
    fPasta.Must("openssl pkcs12 -legacy -in " + pfx + " -nocerts -nodes -out chave.pem");
    fPasta.Must("openssl pkcs12 -legacy -in " + pfx + " -nokeys -clcerts -out certificado.pem");
    fPasta.Write("modelo.xml", ModeloXmlSec(NFeCemItens()));
    fPasta.Must("xmlsec1 --sign --privkey-pem chave.pem,certificado.pem --id-attr:Id infNFe"
                " --output assinado.xml modelo.xml");
  }
  TToolSandbox fPasta{"vero-bench-xmlsec"};
};

void BM_AssinarNFe100Itens(benchmark::State& state) {
  auto ssl = NovoSSL();
  const std::string nfe = NFeCemItens();
  ssl->Assinar(nfe, "NFe", "infNFe");  // the certificate is read once, outside the loop
  for (auto _ : state) benchmark::DoNotOptimize(ssl->Assinar(nfe, "NFe", "infNFe"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * nfe.size()));
}
BENCHMARK(BM_AssinarNFe100Itens)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_ValidarAssinaturaNFe100Itens(benchmark::State& state) {
  auto ssl = NovoSSL();
  const std::string assinado = ssl->Assinar(NFeCemItens(), "NFe", "infNFe");
  // xmlsec1 must accept what is being timed, or the numbers mean nothing.
  TToolSandbox pasta("vero-bench-sig");
  pasta.Write("nosso.xml", assinado);
  if (pasta.Run("xmlsec1 --verify --insecure --id-attr:Id infNFe nosso.xml").exitCode != 0) {
    state.SkipWithError("xmlsec1 rejects the facade's signature");
    return;
  }
  std::string msg;
  for (auto _ : state) {
    if (!ssl->ValidarAssinatura(assinado, msg, "infNFe")) {
      state.SkipWithError(msg.c_str());
      break;
    }
  }
}
BENCHMARK(BM_ValidarAssinaturaNFe100Itens)->Unit(benchmark::kMillisecond)->Iterations(50);

// Each iteration is a whole xmlsec1 process: start-up and key loading are
// part of what the command costs. Wall time, since the work is in the
// child.
void BM_XmlSec1AssinarNFe100Itens(benchmark::State& state) {
  const TToolSandbox& pasta = TXmlSec::Instancia().Pasta();
  for (auto _ : state) {
    if (pasta.Run("xmlsec1 --sign --privkey-pem chave.pem,certificado.pem --id-attr:Id infNFe"
                  " --output saida.xml modelo.xml").exitCode != 0) {
      state.SkipWithError("xmlsec1 --sign failed");
      break;
    }
  }
}
BENCHMARK(BM_XmlSec1AssinarNFe100Itens)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_XmlSec1VerificarNFe100Itens(benchmark::State& state) {
  const TToolSandbox& pasta = TXmlSec::Instancia().Pasta();
  for (auto _ : state) {
    if (pasta.Run("xmlsec1 --verify --insecure --id-attr:Id infNFe assinado.xml").exitCode != 0) {
      state.SkipWithError("xmlsec1 --verify failed");
      break;
    }
  }
}
BENCHMARK(BM_XmlSec1VerificarNFe100Itens)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// A real authorised NF-e (with its protocol) that the PL_009 package
// accepts; the schema set is compiled on each call, as the facade does.
void BM_ValidarEsquemaNFeProc(benchmark::State& state) {
  TDFeSSL ssl;
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  const std::string xml = ReadWholeFile(DadosTeste(
      "dfe-samples/akretion+nfelib/nfelib/nfe/samples/v4_0/leiauteNFe/"
      "26180875335849000115550010000016871192213331-nfe.xml"));
  const std::string esquema = DadosTeste("xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4/procNFe_v4.00.xsd");
  std::string msg;
  for (auto _ : state) {
    if (!ssl.Validar(xml, esquema, msg)) {
      state.SkipWithError(msg.c_str());
      break;
    }
  }
}
BENCHMARK(BM_ValidarEsquemaNFeProc)->Unit(benchmark::kMillisecond)->Iterations(20);

// The signed 100-item NF-e posted as a SOAP request over plain HTTP to
// 127.0.0.1 and a short answer read back; wall time, since the other half
// of the exchange is the server's.
void BM_EnviarSOAPServidorLocal(benchmark::State& state) {
  auto& servidor = vero::documents::testes::TServidorTeste::Instancia();
  servidor.DefinirRotas({{"/ws/NFeAutorizacao4",
                          {{"corpo", "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><cStat>103</cStat>"
                                     "</retEnviNFe>"}}}});
  auto assinador = NovoSSL();
  const std::string assinado = assinador->Assinar(NFeCemItens(), "NFe", "infNFe");
  const std::string envelope =
      "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>"
      "<nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4\">"
      "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote><indSinc>1</indSinc>" +
      assinado + "</enviNFe></nfeDadosMsg></soap12:Body></soap12:Envelope>";
  TDFeSSL ssl;
  ssl.SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
  ssl.SetUseCertificateHTTP(false);
  const std::string url = servidor.URL("/ws/NFeAutorizacao4");
  for (auto _ : state) {
    std::string corpo = envelope;
    const std::string resposta =
        ssl.Enviar(corpo, url, "http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4/nfeAutorizacaoLote");
    if (resposta.find("<cStat>103</cStat>") == std::string::npos) {
      state.SkipWithError("unexpected answer");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * envelope.size()));
}
BENCHMARK(BM_EnviarSOAPServidorLocal)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

}  // namespace
