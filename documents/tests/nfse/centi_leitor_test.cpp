// The Centi 2.02 reader on a Centi NFS-e (a fixture the Centi schema
// passes) and on the other nestings it accepts; its own totals; the Centi
// RPS written, read back and written the same; bad input.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/layouts/Proprios.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "foundation/runtime/IniFile.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// Runs the reader created as "TNFSeR_Centi202" over XML from a fixture or built in the test, and
// checks the fields it leaves in a TNFSe. LerCenti does the whole set-up: it creates the reader,
// attaches the optional city table and the target note, hands over the text and then parses. Nota
// builds small notes, so that a test states just the elements it is about. The round trip writes,
// reads and writes again through EscreverV2. The bad-input cases drive the reader themselves,
// because LerCenti asserts that the read succeeds.
const std::string kNfseCenti = std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/centi-nfse.xml";
const std::string kNameSpaceCenti = "http://www.centi.com.br/files/nfse.xsd";

// The note and the city table are attached by address, so both must outlive the read. An ASSERT
// failing in here leaves only this helper: the calling test goes on and compares whatever n holds
// by then.
void LerCenti(IVozuNFSeXProvider& p, const std::string& xml, TNFSe& n,
              const vero::rtl::TCustomIniFile* cidades = nullptr) {
  auto r = CriarLeitorProprio(p, "TNFSeR_Centi202");
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->ClassName(), "TNFSeR_Centi202");
  // Null when the caller passes no table; both pointers are set before LerXml, which fills the
  // note.
  r->IniParams = cidades;
  r->NFSe = &n;
  r->SetArquivo(xml);
  ASSERT_TRUE(r->LerXml());
}

TEST(CentiLeitor, TheFixturePassesTheCentiSchemaAndReadsWhole) {
  const std::string xml = vero::testsupport::ReadWholeFile(kNfseCenti);
  // An empty result means the schema accepted the text. It is asserted first, so that a broken
  // fixture is not mistaken for a reader error.
  ASSERT_EQ(EsquemaNFSe(xml, "CENTI/nfse.xsd"), "");
  TProvedorV2 p(kNameSpaceCenti);
  TNFSe n;
  LerCenti(p, xml, n);
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.InfID.ID, "nfse42");
  EXPECT_EQ(n.infNFSe.Id, "nfse42");
  EXPECT_EQ(n.Numero, "42");
  EXPECT_EQ(n.CodigoVerificacao, "AB12CD");
  EXPECT_EQ(n.OutrasInformacoes, "Primeira\r\nSegunda");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "9");
  EXPECT_EQ(n.IdentificacaoRps.Serie, "A");
  // The cancelled RPS marks the note cancelled too.
  EXPECT_EQ(n.StatusRps, TStatusRPS::srCancelado);
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  // ValorLiquidoNfse 500 stands for the missing ValorServicos; the ISS of
  // ValoresNfse survives the declaration's.
  EXPECT_EQ(n.Servico.Valores.ValorServicos, 500);
  EXPECT_EQ(n.Servico.Valores.ValorIss, 10);
  EXPECT_EQ(n.ValoresNfse.ValorIss, 10);
  EXPECT_EQ(n.Servico.Valores.ValorTotalNotaFiscal, 500);
  EXPECT_EQ(n.Servico.Discriminacao, "Manutencao\r\nPecas");
  EXPECT_EQ(n.Servico.ResponsavelRetencao, TnfseResponsavelRetencao::rtNenhum);
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "778899");
  EXPECT_EQ(n.Tomador.RazaoSocial, "Cliente & Cia");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "12345678909");
  EXPECT_EQ(n.Tomador.Contato.Email, "cliente@example.com");
  EXPECT_EQ(n.ConstrucaoCivil.CodigoObra, "OB1");
}

// An InfNfse around a declaration, with the given pieces.
std::string Nota(const std::string& raiz, const std::string& inf, const std::string& decl) {
  // Both pieces go in as raw XML: inf beside Numero in InfNfse, decl inside the declaration. The
  // caller must pass well-formed elements or an empty string.
  const std::string corpo = "<InfNfse Id=\"n1\"><Numero>1</Numero>" + inf +
                            "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico>" + decl +
                            "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse>";
  // "Nfse" is itself the root and gets no wrapper; another name goes around it, so "CompNfse"
  // gives CompNfse/Nfse/InfNfse.
  if (raiz == "Nfse") return "<Nfse>" + corpo + "</Nfse>";
  return "<" + raiz + "><Nfse>" + corpo + "</Nfse></" + raiz + ">";
}

TEST(CentiLeitor, TheNoteIsFoundUnderItsNfseWithOrWithoutAWrapper) {
  TProvedorV2 p;
  for (const char* raiz : {"Nfse", "ConsultarNfseRpsResposta", "CompNfse"}) {
    SCOPED_TRACE(raiz);
    TNFSe n;
    LerCenti(p, Nota(raiz, "", ""), n);
    EXPECT_EQ(n.Numero, "1");
  }
  // Neither Nfse nor InfNfse: a cleared note of the NFS-e kind.
  TNFSe n;
  // Filled beforehand, so that an empty Numero afterwards proves the reader cleared the note and
  // did not merely leave it alone.
  n.Numero = "antes";
  // The InfNfse sits under Outro, where the reader does not look, so its 7 must not turn up. The
  // read still returns true, as LerCenti asserts.
  LerCenti(p, "<Resposta><Outro><InfNfse><Numero>7</Numero></InfNfse></Outro></Resposta>", n);
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "");
}

TEST(CentiLeitor, AnRpsWithoutItsRpsGroupTakesTheDeclarationsIdentification) {
  TProvedorV2 p;
  TNFSe n;
  // The declaration hangs directly from the outer Rps, so 33, B and the date have no other place
  // to come from.
  LerCenti(p,
           "<Rps><InfDeclaracaoPrestacaoServico><IdentificacaoRps><Numero>33</Numero><Serie>B</Serie>"
           "</IdentificacaoRps><DataEmissao>2025-01-02T03:04:05</DataEmissao></InfDeclaracaoPrestacaoServico></Rps>",
           n);
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.IdentificacaoRps.Numero, "33");
  EXPECT_EQ(n.IdentificacaoRps.Serie, "B");
  EXPECT_EQ(n.DataEmissaoRps, vero::rtl::EncodeDateTime(2025, 1, 2, 3, 4, 5, 0));
}

TEST(CentiLeitor, TheProviderStateComesFromTheCityTableWhenLeftEmpty) {
  TProvedorV2 p;
  TNFSe n;
  // One section per municipality code, holding the name and the state. The address below gives
  // only the code 3550308, so SP and the city name must come from here.
  vero::rtl::TMemIniFile cidades;
  cidades.WriteString("3550308", "Nome", "Sao Paulo");
  cidades.WriteString("3550308", "UF", "SP");
  LerCenti(p,
           Nota("CompNfse", "",
                "<Prestador><CpfCnpj><Cpf>12345678909</Cpf></CpfCnpj><RazaoSocial>A &amp;amp; B</RazaoSocial>"
                "<Endereco><CodigoMunicipio>3550308</CodigoMunicipio></Endereco></Prestador>"
                "<Servico><ResponsavelRetencao>2</ResponsavelRetencao></Servico>"),
           n, &cidades);
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "12345678909");
  EXPECT_EQ(n.Prestador.RazaoSocial, "A & B");
  EXPECT_EQ(n.Prestador.Endereco.UF, "SP");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Sao Paulo");
  // "2": the intermediary in the base codes.
  EXPECT_EQ(n.Servico.ResponsavelRetencao, TnfseResponsavelRetencao::rtIntermediario);
  // An empty element: no party withholds.
  TNFSe vazio;
  LerCenti(p, Nota("CompNfse", "", "<Servico><ResponsavelRetencao></ResponsavelRetencao></Servico>"), vazio);
  EXPECT_EQ(vazio.Servico.ResponsavelRetencao, TnfseResponsavelRetencao::rtNenhum);
}

TEST(CentiLeitor, ItsOwnRpsIsReadBackAndWrittenTheSame) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  n.Servico.ItemListaServico = "01.07";
  n.Servico.CodigoNBS = "101011000";
  n.Servico.Valores.BaseCalculo = 150;
  const TEscritoV2 primeiro = EscreverV2(p, "TNFSeW_Centi202", n);
  TNFSe lida;
  LerCenti(p, primeiro.Xml, lida);
  const TEscritoV2 segundo = EscreverV2(p, "TNFSeW_Centi202", lida);
  // What the reader leaves: an RPS's date is DataEmissaoRps alone, and the
  // NBS code is not read (written again as nine zeros).
  EXPECT_EQ(lida.DataEmissaoRps, n.DataEmissao);
  // Diferencas marks lines found only in the first text with "-" and those only in the second with
  // "+". The list is compared whole, so another field lost in the round trip fails the test.
  EXPECT_EQ(Diferencas(primeiro.Xml, segundo.Xml),
            (std::vector<std::string>{"-<DataEmissao>2024-05-06T10:20:30</DataEmissao>", "+<DataEmissao>",
                                      "+</DataEmissao>", "-<CodigoNbs>101011000</CodigoNbs>",
                                      "+<CodigoNbs>000000000</CodigoNbs>"}));
}

struct TCasoRuim {
  const char* texto;
  const char* mensagem;  // empty: the parser's own error
};

TEST(CentiLeitor, BadInputRaisesTheFramesOrTheParsersError) {
  // Only the empty text has a pinned message. The other three fail in the parser, and for them it
  // is enough that an exception comes.
  const TCasoRuim casos[] = {
      {"", "Arquivo xml não carregado."},
      {"<?xml version=\"1.0\"?>", ""},
      {"<Nfse><InfNfse>", ""},
      {"texto solto", ""},
  };
  for (const TCasoRuim& c : casos) {
    SCOPED_TRACE(c.texto);
    TProvedorV2 p;
    TNFSe n;
    auto r = CriarLeitorProprio(p, "TNFSeR_Centi202");
    r->NFSe = &n;
    r->SetArquivo(c.texto);
    // Only LerXml is inside the try: SetArquivo must accept even bad text, since an exception from
    // it would escape the test.
    try {
      r->LerXml();
      // Reached when LerXml returns at all, so a plain false does not count as reporting the
      // error.
      ADD_FAILURE() << "sem erro";
    } catch (const std::exception& e) {
      if (*c.mensagem != 0) {
        EXPECT_EQ(std::string(e.what()), c.mensagem);
      }
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
