// The SoftPlan layout: the main RPS of the INI fixture checked element by
// element in its order, the substitute document, the item rate and CNAE
// choices, the issued note read (CNAE heading over each description, the
// environment flag), our own RPS written, read and written again, and bad
// input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/tests/nfse/LeiauteProprioTeste.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "documents/tests/nfse/ProvedorTabelas.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using Fam = TFamiliaLeiaute;
using Linhas = std::vector<std::string>;

// Called with a file name, this gives the file's text, not its path: Trocar edits the result, and
// Ler takes it exactly as it takes the XML returned by Escrever.
const TFixturasPasta Arquivo{"nfse-layouts-proprios3"};

// Each test starts from the same note, built by Nota from the INI fixture plus a few overrides,
// then changes only the fields it is about and passes the note to Escrever. Reading goes the other
// way through Ler, so a test can chain Nota, Escrever, Ler and Escrever again on one provider.
class SoftPlan : public TLeiauteProprioTeste<TProvedorABRASF> {
 protected:
  SoftPlan() : TLeiauteProprioTeste("SoftPlan", "") {}

  // The assertion leaves only this helper, not the calling test, and it compiles only because the
  // function returns void. The fixture must supply at least two service items, since both are
  // changed by index. Their bases, 100 and 50, add up to the baseCalculo of 150.00 expected in the
  // main document.
  void Nota(TNFSe& n) {
    ASSERT_TRUE(LerIniNFSe(Arquivo("rps.ini"), n, prov));
    n.Servico.CFPS = "9201";
    n.Tomador.Endereco.CEP = "88010000";
    n.Tomador.Endereco.CodigoPais = 1058;
    n.Tomador.Contato.Telefone = "(48) 3333-4444";
    n.Servico.ItemServico.Items(0)->BaseCalculo = 100;
    n.Servico.ItemServico.Items(1)->BaseCalculo = 50;
    // Only the second item gets an idCnae, so one document shows both choices: this item writes
    // 99, while the first falls back to its CNAE code, 6201501.
    n.Servico.ItemServico.Items(1)->idCnae = "99";
  }
  // The authorisation key is not part of the note: the callback sets it on the writer object, and
  // it comes out as numeroAEDF. Tests that don't look at the alerts leave the pointer null.
  std::string Escrever(TNFSe& n, std::string* alertas = nullptr, const std::string& chave = "123456") {
    return EscreverPorNome(prov, Fam::Proprio, "TNFSeW_SoftPlan", n, alertas, TVersaoNFSe::ve100,
                           [&](TNFSeWClass& w) { w.WSChaveAutoriz = chave; });
  }
};

TEST_F(SoftPlan, FixtureWritesTheMainDocumentInItsOrder) {
  TNFSe n;
  Nota(n);
  std::string alertas;
  const Linhas l = Contorno(Escrever(n, &alertas));
  // Amounts of the document carry two decimals, those of an item four. The rate is written as a
  // fraction, so 2 percent becomes 0.0200, which agrees with valorISSQN: 150.00 x 0.02 = 3.00. In
  // the second item 2.00 x 25.0000 gives the 50.0000 of valorTotal. The telephone set as (48)
  // 3333-4444 keeps only its digits.
  const Linhas esperado = {
      "xmlProcessamentoNfpse=",
      "xmlProcessamentoNfpse/bairroTomador=Centro",
      "xmlProcessamentoNfpse/baseCalculo=150.00",
      "xmlProcessamentoNfpse/cfps=9201",
      "xmlProcessamentoNfpse/codigoMunicipioTomador=4205407",
      "xmlProcessamentoNfpse/codigoPostalTomador=88010000",
      "xmlProcessamentoNfpse/dadosAdicionais=Pedido 88",
      "xmlProcessamentoNfpse/dataEmissao=2024-05-06",
      "xmlProcessamentoNfpse/emailTomador=cliente@example.com",
      "xmlProcessamentoNfpse/identificacao=17",
      "xmlProcessamentoNfpse/identificacaoTomador=12345678909",
      "xmlProcessamentoNfpse/itensServico=",
      "xmlProcessamentoNfpse/itensServico/itemServico=",
      "xmlProcessamentoNfpse/itensServico/itemServico/aliquota=0.0200",
      "xmlProcessamentoNfpse/itensServico/itemServico/baseCalculo=100.0000",
      "xmlProcessamentoNfpse/itensServico/itemServico/cst=107",
      "xmlProcessamentoNfpse/itensServico/itemServico/descricaoServico=Desenvolvimento",
      "xmlProcessamentoNfpse/itensServico/itemServico/idCNAE=6201501",
      "xmlProcessamentoNfpse/itensServico/itemServico/quantidade=1.00",
      "xmlProcessamentoNfpse/itensServico/itemServico/valorTotal=100.0000",
      "xmlProcessamentoNfpse/itensServico/itemServico/valorUnitario=100.0000",
      "xmlProcessamentoNfpse/itensServico/itemServico=",
      "xmlProcessamentoNfpse/itensServico/itemServico/aliquota=0.0200",
      "xmlProcessamentoNfpse/itensServico/itemServico/baseCalculo=50.0000",
      "xmlProcessamentoNfpse/itensServico/itemServico/cst=107",
      "xmlProcessamentoNfpse/itensServico/itemServico/descricaoServico=Suporte",
      "xmlProcessamentoNfpse/itensServico/itemServico/idCNAE=99",
      "xmlProcessamentoNfpse/itensServico/itemServico/quantidade=2.00",
      "xmlProcessamentoNfpse/itensServico/itemServico/valorTotal=50.0000",
      "xmlProcessamentoNfpse/itensServico/itemServico/valorUnitario=25.0000",
      "xmlProcessamentoNfpse/logradouroTomador=Rua das Flores",
      "xmlProcessamentoNfpse/nomeMunicipioTomador=Florianopolis",
      "xmlProcessamentoNfpse/numeroAEDF=123456",
      "xmlProcessamentoNfpse/numeroEnderecoTomador=100",
      "xmlProcessamentoNfpse/paisTomador=1058",
      "xmlProcessamentoNfpse/razaoSocialTomador=Cliente de Teste",
      "xmlProcessamentoNfpse/telefoneTomador=4833334444",
      "xmlProcessamentoNfpse/ufTomador=SC",
      "xmlProcessamentoNfpse/valorISSQN=3.00",
      "xmlProcessamentoNfpse/valorTotalServicos=150.00",
  };
  // Comparing whole vectors makes an extra, missing or moved element fail, not just a wrong value.
  EXPECT_EQ(l, esperado);
  // The CNAE codes of seven digits are over idCNAE's five.
  EXPECT_NE(alertas.find("#1/idCNAE() - Tamanho maior que o máximo permitido [6201501]"), std::string::npos) << alertas;
  // The default key has six digits, which is within the accepted length, so it must not be named
  // in the alerts.
  EXPECT_EQ(alertas.find("numeroAEDF"), std::string::npos) << alertas;
}

TEST_F(SoftPlan, RateCnaeAndKeyCases) {
  struct TCaso {
    double aliquota;
    const char* idCnae;
    const char* cnae;
    const char* chave;
    const char* aliquotaEscrita;
    const char* idCnaeEscrito;
    bool alertaChave;
  };
  // The rate is divided by 100: 2.5 gives 0.0250 and 100 gives 1.0000. A filled idCnae wins over
  // the CNAE code, as 777 does over 12345; with both empty the text is empty. Keys of six and
  // seven digits pass without an alert, while five and eight digits raise one.
  for (const TCaso& c : {TCaso{5, "", "12345", "123456", "0.0500", "12345", false},
                         TCaso{2.5, "777", "12345", "1234567", "0.0250", "777", false},
                         TCaso{100, "", "", "12345", "1.0000", "", true},
                         TCaso{5, "", "1", "12345678", "0.0500", "1", true}}) {
    SCOPED_TRACE(c.chave);
    TNFSe n;
    // The note is rebuilt on each pass, so nothing set for one case reaches the next.
    Nota(n);
    TItemServicoCollectionItem& it = *n.Servico.ItemServico.Items(0);
    it.Aliquota = c.aliquota;
    it.idCnae = c.idCnae;
    it.CodigoCnae = c.cnae;
    std::string alertas;
    const std::string xml = Escrever(n, &alertas, c.chave);
    EXPECT_EQ(Texto(xml, "xmlProcessamentoNfpse/itensServico/itemServico/aliquota"), c.aliquotaEscrita);
    EXPECT_EQ(Texto(xml, "xmlProcessamentoNfpse/itensServico/itemServico/idCNAE"), c.idCnaeEscrito);
    // A key of the wrong length is still written in full; the alert reports it but neither drops
    // nor cuts the value.
    EXPECT_EQ(Texto(xml, "xmlProcessamentoNfpse/numeroAEDF"), c.chave);
    // Only the mention of numeroAEDF is compared, because the list may also hold alerts about
    // other elements.
    EXPECT_EQ(alertas.find("numeroAEDF") != std::string::npos, c.alertaChave) << alertas;
    EXPECT_EQ(Quantos(xml, "baseCalculoSubstituicao"), 0);
    EXPECT_EQ(Quantos(xml, "valorISSQNSubstituicao"), 0);
  }
  // Optional elements disappear when empty or zero.
  TNFSe n;
  Nota(n);
  n.Tomador.Endereco.CodigoPais = 0;
  // Not an empty string, but one without digits: once the punctuation is stripped nothing is left,
  // and the element must go just as if the field were empty.
  n.Tomador.Contato.Telefone = "()";
  n.Tomador.Endereco.UF.clear();
  n.OutrasInformacoes.clear();
  const std::string xml = Escrever(n);
  for (const char* tag : {"paisTomador", "telefoneTomador", "ufTomador", "dadosAdicionais", "complementoEnderecoTomador"})
    EXPECT_EQ(Quantos(xml, tag), 0) << tag;
}

TEST_F(SoftPlan, SubstituteDocumentCarriesOnlyItsElements) {
  TNFSe n;
  Nota(n);
  // A filled NfseSubstituida is what selects the other root element, and its value is written as
  // nuNotaFiscal.
  n.NfseSubstituida = "123";
  // The note from Nota has no complement, so the main document never shows this element; setting
  // it here covers the case where it is written.
  n.Tomador.Endereco.Complemento = "Sala 1";
  const Linhas l = Contorno(Escrever(n));
  // Items shrink to their description. Dates, amounts, CFPS, city, state and country are left out
  // even though the note still holds them.
  const Linhas esperado = {
      "xmlProcessamentoNfpseSubstituta=",
      "xmlProcessamentoNfpseSubstituta/bairroTomador=Centro",
      "xmlProcessamentoNfpseSubstituta/codigoPostalTomador=88010000",
      "xmlProcessamentoNfpseSubstituta/complementoEnderecoTomador=Sala 1",
      "xmlProcessamentoNfpseSubstituta/dadosAdicionais=Pedido 88",
      "xmlProcessamentoNfpseSubstituta/emailTomador=cliente@example.com",
      "xmlProcessamentoNfpseSubstituta/identificacao=17",
      "xmlProcessamentoNfpseSubstituta/itensServico=",
      "xmlProcessamentoNfpseSubstituta/itensServico/itemServico=",
      "xmlProcessamentoNfpseSubstituta/itensServico/itemServico/descricaoServico=Desenvolvimento",
      "xmlProcessamentoNfpseSubstituta/itensServico/itemServico=",
      "xmlProcessamentoNfpseSubstituta/itensServico/itemServico/descricaoServico=Suporte",
      "xmlProcessamentoNfpseSubstituta/logradouroTomador=Rua das Flores",
      "xmlProcessamentoNfpseSubstituta/numeroAEDF=123456",
      "xmlProcessamentoNfpseSubstituta/numeroEnderecoTomador=100",
      "xmlProcessamentoNfpseSubstituta/nuNotaFiscal=123",
      "xmlProcessamentoNfpseSubstituta/razaoSocialTomador=Cliente de Teste",
      "xmlProcessamentoNfpseSubstituta/telefoneTomador=4833334444",
  };
  EXPECT_EQ(l, esperado);
}

TEST_F(SoftPlan, IssuedNoteIsRead) {
  TNFSe n;
  ASSERT_TRUE(Ler(Arquivo("softplan-nfse.xml"), n));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "5588");
  EXPECT_EQ(n.CodigoVerificacao, "A1B2C3D4");
  EXPECT_EQ(n.DataEmissao, EncodeDate(2024, 5, 6));
  EXPECT_EQ(n.NfseCancelamento.DataHora, EncodeDate(2024, 5, 9));
  EXPECT_EQ(n.MotivoCancelamento, "Duplicada");
  EXPECT_EQ(n.Servico.CFPS, "9201");
  EXPECT_EQ(n.Situacao, 2);
  EXPECT_EQ(n.Prestador.RazaoSocial, "Prestadora de Teste");
  EXPECT_EQ(n.Prestador.Contato.Telefone, "4833334444");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "17");
  EXPECT_EQ(n.Tomador.Endereco.Complemento, "Bloco B");
  // A number into the country code here; text into the name in an RPS.
  EXPECT_EQ(n.Tomador.Endereco.CodigoPais, 1058);
  EXPECT_EQ(n.Tomador.Endereco.xPais, "");
  EXPECT_EQ(n.Producao, TnfseSimNao::snSim);
  EXPECT_EQ(n.OutrasInformacoes, "Pedido 88\r\nEntrega parcial");
  const TValores& v = n.Servico.Valores;
  // The three amounts agree with each other: 150 in total less 4 of withheld ISS leaves 146 net.
  EXPECT_DOUBLE_EQ(v.ValorIssRetido, 4);
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 146);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 150);
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  const TItemServicoCollectionItem& it = *n.Servico.ItemServico.Items(0);
  // The reader keeps the fraction from the XML, whereas the writer expects a percentage and
  // divides by 100. A note that was read therefore does not hold its rate on the scale Nota uses.
  EXPECT_DOUBLE_EQ(it.Aliquota, 0.05);
  EXPECT_EQ(it.CodigoCnae, "6201501");
  EXPECT_EQ(it.idCnae, "1234");
  EXPECT_EQ(it.CodServico, "1");
  // The heading is joined to the text by CR LF, and the line break inside the text also comes back
  // as CR LF.
  EXPECT_EQ(it.Descricao, "(6201501 - Desenvolvimento de programas)\r\nModulo A\r\nfase 1");
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(1)->ValorUnitario, 25);
  // The flag is inverted, since homologacao true means not production. The match is
  // case-sensitive: TRUE is not taken as true, so that note counts as production.
  for (const auto& [texto, producao] : {std::pair{"true", TnfseSimNao::snNao}, std::pair{"false", TnfseSimNao::snSim},
                                        std::pair{"TRUE", TnfseSimNao::snSim}}) {
    TNFSe h;
    ASSERT_TRUE(Ler(Trocar(Arquivo("softplan-nfse.xml"), "<homologacao>false<",
                           std::string("<homologacao>") + texto + "<"),
                    h));
    EXPECT_EQ(h.Producao, producao) << texto;
  }
}

TEST_F(SoftPlan, OwnRpsWrittenReadAndWrittenAgain) {
  TNFSe n;
  Nota(n);
  // In an RPS the reader puts the country into the name rather than the code, so leaving it out
  // keeps paisTomador from blurring the comparison below.
  n.Tomador.Endereco.CodigoPais = 0;
  n.Tomador.Contato.Telefone = "4833334444";
  const std::string primeiro = Escrever(n);
  TNFSe lido;
  ASSERT_TRUE(Ler(primeiro, lido));
  EXPECT_EQ(lido.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(lido.IdentificacaoRps.Numero, "17");
  EXPECT_EQ(lido.DataEmissao, EncodeDate(2024, 5, 6));
  EXPECT_DOUBLE_EQ(lido.Servico.Valores.ValorServicos, 150);
  ASSERT_EQ(lido.Servico.ItemServico.Count(), 2);
  // The rate comes back as written, already divided.
  EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(0)->Aliquota, 0.02);
  // The heading built of an absent CNAE code and name.
  EXPECT_EQ(lido.Servico.ItemServico.Items(0)->Descricao, "( - )\r\nDesenvolvimento");
  // Written again, the losses: the rate divided once more, the heading in
  // each description, the CNAE code read as idCNAE unchanged.
  const std::string segundo = Escrever(lido);
  // The second pass divides 0.02 by 100 again, giving 0.0002, and the CR LF after the heading is
  // written as a semicolon. As the list must match exactly, it also proves that everything else
  // survives the round trip. The key does not come from the note read: both writes use the same
  // default.
  const Linhas perdas = {"-<aliquota>0.0200</aliquota>",
                         "+<aliquota>0.0002</aliquota>",
                         "-<descricaoServico>Desenvolvimento</descricaoServico>",
                         "+<descricaoServico>( - );Desenvolvimento</descricaoServico>",
                         "-<aliquota>0.0200</aliquota>",
                         "+<aliquota>0.0002</aliquota>",
                         "-<descricaoServico>Suporte</descricaoServico>",
                         "+<descricaoServico>( - );Suporte</descricaoServico>"};
  EXPECT_EQ(Diferencas(primeiro, segundo), perdas) << segundo;
}

TEST(LeitorSoftPlan, BadInputGetsTheErrorsNeverACrash) {
  // Each pair holds an input and its expected message. The null entries, mismatched tags and text
  // without any element, name no particular message.
  ConfereEntradasRuins("TNFSeR_SoftPlan", {
                                              {"", "Arquivo xml não carregado."},
                                              {"<?xml version=\"1.0\"?>", "Arquivo xml vazio."},
                                              {"<xmlNfpse><itensServico><itemServico></xmlNfpse>", nullptr},
                                              {"xmlNfpse sem elemento", nullptr},
                                          });
}

}  // namespace
}  // namespace vero::documents::nfse::testes

namespace vero::documents::nfse::testes {
namespace {

// An empty note and one with texts where numbers go: every writer of
// these layouts writes, with alerts, and raises nothing.
TEST(EscritoresProprios3, OddNotesAreWrittenWithoutRaising) {
  // Four writers with two notes each make eight passes, each with its own provider and note, so no
  // state carries over.
  for (const char* classe : {"TNFSeW_SigISSWeb", "TNFSeW_Simple", "TNFSeW_Smart4", "TNFSeW_SoftPlan"}) {
    for (bool estranha : {false, true}) {
      SCOPED_TRACE(std::string(classe) + (estranha ? " estranha" : " vazia"));
      TProvedorABRASF p;
      TNFSe n;
      if (estranha) {
        n.IdentificacaoRps.Numero = "RPS-sem";
        // For the SoftPlan writer any non-empty value here selects the substitute document, so the
        // two passes cover both of its roots.
        n.NfseSubstituida = "x";
        n.Servico.CodigoMunicipio = "abc";
        // The item is added but left blank, which takes the writers through their item code with
        // no values to write.
        n.Servico.ItemServico.New();
        n.IBSCBS.dest.RazaoSocial = "Destino";
        n.ConstrucaoCivil.Endereco.Endereco = "Obra";
        n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "1";
      }
      std::string alertas;
      std::string xml;
      // If the call throws, the assignment never happens and xml stays empty, so the next check
      // fails as well.
      EXPECT_NO_THROW(xml = EscreverPorNome(p, TFamiliaLeiaute::Proprio, classe, n, &alertas));
      EXPECT_FALSE(xml.empty());
      // Even the odd note leaves required fields blank, so this alert is expected on both passes.
      EXPECT_NE(alertas.find("Nenhum valor informado"), std::string::npos) << alertas;
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
