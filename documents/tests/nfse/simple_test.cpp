// The Simple layout: the "Nota" of the INI fixture checked element by
// element in its order, its lists and observation pieces with their
// alerts, the issued note read (replaced status, items, observations), our
// own RPS read back as a note, and bad input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/tests/nfse/LeiauteProprioTeste.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "documents/tests/nfse/ProvedorTabelas.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using Linhas = std::vector<std::string>;

// Checks the Simple layout in both directions: writing a note built from an INI fixture, and
// reading an issued note or our own output. Tests that write start from Nota, change a few fields,
// write the XML and compare it by outline, by path or by element count, with the writer's alerts
// where they matter. Reading tests fill a note and compare its fields, down to values the XML does
// not carry directly, such as the quantity. The folder object below gives the text of a fixture by
// its file name.
const TFixturasPasta Arquivo{"nfse-layouts-proprios3"};

class Simple : public TLeiauteProprioTeste<TProvedorProprios> {
 protected:
  Simple() : TLeiauteProprioTeste("Simple") {}

  // Returns void because a fatal assertion needs it. If the fixture cannot be read, only this
  // method ends and the calling test goes on.
  void Nota(TNFSe& n) {
    ASSERT_TRUE(LerIniNFSe(Arquivo("rps.ini"), n, prov));
    n.TipoTributacaoRPS = TTipoTributacaoRPS::ttSimplesNacional;
    n.Servico.Valores.AliquotaIr = 1.5;
    n.Servico.Valores.ValorIr = 2.25;
    // The two amounts are 2% of the items' totals, 100 and 50, and add up to the note's 3.00. The
    // fixture must supply at least two items for these indexes to hold.
    n.Servico.ItemServico.Items(0)->ValorISS = 2;
    n.Servico.ItemServico.Items(1)->ValorISS = 1;
  }
};

TEST_F(Simple, FixtureWritesTheNotaInItsOrder) {
  TNFSe n;
  Nota(n);
  std::string alertas;
  // The outline has a line for each element, path and text, in document order. Equality therefore
  // fails on an element that is missing, added or moved.
  const Linhas l = Contorno(Escrever(n, &alertas));
  // The quantity is not written as such: the second item shows a unit value of 25.00 and a total
  // of 50.00, from which the reader gets 2 back. The number of items goes out with two digits, and
  // a taker who is not foreign has no sTipoTomador.
  const Linhas esperado = {
      "Nota=",
      "Nota/sRetorno=",
      "Nota/sContribuinte=11222333000181",
      "Nota/iRecibo=17",
      "Nota/dDataRecibo=2024-05-06",
      "Nota/iNota=0",
      "Nota/sSerie=1",
      "Nota/dDataEmissao=2024-05-06",
      "Nota/sCodigoVerificador=",
      "Nota/sSituacao=N",
      "Nota/sSt=N",
      "Nota/sTributacao=4",
      "Nota/nValorTotal=150.00",
      "Nota/nValorIss=3.00",
      "Nota/nValorBaseCalculo=150.00",
      "Nota/tTomador=",
      "Nota/tTomador/sCPFTomador=12345678909",
      "Nota/tTomador/sNomeTomador=Cliente de Teste",
      "Nota/tTomador/sCidadeTomador=Florianopolis",
      "Nota/tTomador/sEnderecoTomador=Rua das Flores",
      "Nota/tTomador/sEmailTomador=cliente@example.com",
      "Nota/tTomador/sUfTomador=SC",
      "Nota/iLinhas=02",
      "Nota/nIrAliquota=1.50",
      "Nota/nIrValor=2.25",
      "Nota/nPisPasep=1.50",
      "Nota/nCofins=0.00",
      "Nota/nInss=0.00",
      "Nota/nCsll=0.00",
      "Nota/tItens=",
      "Nota/tItens/Itens=",
      "Nota/tItens/Itens/iSequencia=1",
      "Nota/tItens/Itens/iServico=0107",
      "Nota/tItens/Itens/sCNAE=6201501",
      "Nota/tItens/Itens/nValorServico=100.00",
      "Nota/tItens/Itens/sDescricao=Desenvolvimento",
      "Nota/tItens/Itens/nAliquota=2.00",
      "Nota/tItens/Itens/nValorIss=2.00",
      "Nota/tItens/Itens/nValorTotal=100.00",
      "Nota/tItens/Itens=",
      "Nota/tItens/Itens/iSequencia=2",
      "Nota/tItens/Itens/iServico=0107",
      "Nota/tItens/Itens/sCNAE=6201501",
      "Nota/tItens/Itens/nValorServico=25.00",
      "Nota/tItens/Itens/sDescricao=Suporte",
      "Nota/tItens/Itens/nAliquota=2.00",
      "Nota/tItens/Itens/nValorIss=1.00",
      "Nota/tItens/Itens/nValorTotal=50.00",
      "Nota/sObservacao1=Pedido 88",
  };
  EXPECT_EQ(l, esperado);
  // The two elements the system leaves empty are required with a minimum.
  EXPECT_NE(alertas.find("sRetorno"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("sCodigoVerificador"), std::string::npos) << alertas;
}

TEST_F(Simple, TakerStatusAndEmptyLists) {
  TNFSe n;
  Nota(n);
  // With no items the tItens element must still be there, empty, and the line count reads 00.
  n.Servico.ItemServico.Clear();
  n.StatusRps = TStatusRPS::srCancelado;
  n.Tomador.TomadorExterior = TnfseSimNao::snSim;
  n.Tomador.Contato.Email.clear();
  n.Tomador.Endereco.UF.clear();
  // The note's tributation is written by a mapping of its own: this value gives 2 here, while the
  // provider's TipoTributacaoRPSToStr gives an empty text for it.
  n.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribforaMunImune;
  const std::string xml = Escrever(n);
  EXPECT_EQ(Texto(xml, "Nota/iLinhas"), "00");
  EXPECT_EQ(Quantos(xml, "tItens"), 1);
  EXPECT_EQ(Quantos(xml, "Itens"), 0);
  EXPECT_EQ(Texto(xml, "Nota/sSituacao"), "C");
  EXPECT_EQ(Texto(xml, "Nota/sTributacao"), "2");
  EXPECT_EQ(Texto(xml, "Nota/tTomador/sTipoTomador"), "E");
  EXPECT_EQ(Quantos(xml, "sEmailTomador"), 0);
  EXPECT_EQ(Quantos(xml, "sUfTomador"), 0);
  // The fixture's taker has six elements; the foreign mark adds one, and the cleared e-mail and
  // state take away two, which leaves five.
  EXPECT_EQ(std::stoi(XPath(xml, "count(/Nota/tTomador/*)")), 5);
}

// A number without digits once made the writer raise.
TEST_F(Simple, RpsNumberIsWrittenByItsDigits) {
  // Only the digits count: "A-17" gives 17 and not a negative number, leading zeros go, and a
  // number without digits becomes 0.
  for (const auto& [numero, escrito] : {std::pair{"17", "17"}, std::pair{"A-17", "17"}, std::pair{"", "0"},
                                        std::pair{"abc", "0"}, std::pair{"0017", "17"}}) {
    SCOPED_TRACE(numero);
    TNFSe n;
    Nota(n);
    n.IdentificacaoRps.Numero = numero;
    std::string alertas;
    const std::string xml = Escrever(n, &alertas);
    EXPECT_EQ(Texto(xml, "Nota/iRecibo"), escrito);
    // The element is required even when the number is 0, and must not be repeated.
    EXPECT_EQ(Quantos(xml, "iRecibo"), 1);
  }
}

TEST_F(Simple, ObservationsAreCutIntoPiecesOfAHundred) {
  struct TCaso {
    std::string texto;
    Linhas pecas;
  };
  const std::string cem(100, 'a');
  // An empty text still gives one empty piece. The 1100 letters would fill eleven pieces, but ten
  // is the limit and the last hundred are dropped. In the last case the cut falls between the two
  // accented letters, after the hundredth character; counting UTF-8 bytes would cut inside the
  // first of them.
  const TCaso casos[] = {
      {"", {""}},
      {"curta", {"curta"}},
      {cem, {cem}},
      {cem + cem + std::string(50, 'b'), {cem, cem, std::string(50, 'b')}},
      {std::string(1100, 'c'), Linhas(10, std::string(100, 'c'))},
      // Accented letters count once and are never split (the field writer
      // then drops their accents).
      {std::string(99, 'd') + "çé", {std::string(99, 'd') + "c", "e"}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.texto.size());
    TNFSe n;
    Nota(n);
    n.OutrasInformacoes = c.texto;
    const std::string xml = Escrever(n);
    // No piece may follow the expected ones; for the longest text this means that sObservacao11
    // does not exist.
    ASSERT_EQ(Quantos(xml, "sObservacao" + std::to_string(c.pecas.size() + 1)), 0);
    for (size_t i = 0; i < c.pecas.size(); ++i)
      EXPECT_EQ(XPath(xml, "string(/Nota/sObservacao" + std::to_string(i + 1) + ")"), c.pecas[i]) << i;
    // Reading the text of an absent element also gives an empty string, so for the empty case it
    // is this line that proves the element exists. The equals sign keeps sObservacao1 from
    // matching sObservacao10.
    EXPECT_EQ(Contorno(xml).back().rfind("Nota/sObservacao" + std::to_string(c.pecas.size()) + "=", 0), 0u);
  }
}

TEST_F(Simple, AHundredItemsAreWrittenWithOneAlert) {
  // The two totals stand on either side of the limit of 99. At 100 the writer still writes all the
  // items and only adds an alert.
  for (int total : {99, 100}) {
    TNFSe n;
    Nota(n);
    n.Servico.ItemServico.Clear();
    for (int i = 0; i < total; ++i) n.Servico.ItemServico.New()->Descricao = "S" + std::to_string(i);
    std::string alertas;
    const std::string xml = Escrever(n, &alertas);
    EXPECT_EQ(Quantos(xml, "Itens"), total);
    EXPECT_EQ(XPath(xml, "string(/Nota/tItens/Itens[last()]/iSequencia)"), std::to_string(total));
    const bool alerta =
        alertas.find("Número de ocorrências maior que o máximo permitido - Máximo 99") != std::string::npos;
    EXPECT_EQ(alerta, total > 99) << alertas;
    // The alert and the path that locates it must appear together or not at all.
    EXPECT_EQ(alerta, alertas.find("#1/Itens") != std::string::npos) << alertas;
  }
}

TEST_F(Simple, IssuedNoteIsRead) {
  TNFSe n;
  ASSERT_TRUE(Ler(Arquivo("simple-nfse.xml"), n));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "17");
  // The receipt date and the issue date differ by a day in the fixture, so swapping them would be
  // noticed. The competence follows the issue date.
  EXPECT_EQ(n.dhRecebimento, EncodeDate(2024, 5, 6));
  EXPECT_EQ(n.Numero, "4521");
  EXPECT_EQ(n.SeriePrestacao, "A");
  EXPECT_EQ(n.DataEmissao, EncodeDate(2024, 5, 7));
  EXPECT_EQ(n.Competencia, EncodeDate(2024, 5, 7));
  EXPECT_EQ(n.CodigoVerificacao, "XK29-AB");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snSubstituido);
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.ValorServicos, 150);
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 150);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 150);
  EXPECT_DOUBLE_EQ(v.AliquotaIr, 1.5);
  // The four federal amounts withheld are added into one field, 9.25 in all.
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 2.25 + 1.5 + 4.5 + 1);
  EXPECT_EQ(n.Tomador.TomadorExterior, TnfseSimNao::snSim);
  EXPECT_EQ(n.Tomador.Endereco.Endereco, "Rua das Flores");
  // Ends the test on a wrong count, because the items are then reached by index.
  ASSERT_EQ(n.Servico.ItemServico.Count(), 3);
  const TItemServicoCollectionItem& a = *n.Servico.ItemServico.Items(0);
  // The reader puts back the dot that the layout leaves out of the service code.
  EXPECT_EQ(a.ItemListaServico, "01.07");
  EXPECT_EQ(a.Descricao, "Desenvolvimento\r\nfase 1");
  EXPECT_DOUBLE_EQ(a.Quantidade, 2);
  EXPECT_DOUBLE_EQ(a.ValorISS, 2);
  EXPECT_EQ(n.Servico.ItemServico.Items(1)->ItemListaServico, "14.01");
  // No unit value: quantity 0.
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(1)->Quantidade, 0);
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(2)->Quantidade, 4);
  // The last item's CNAE stays on the note.
  EXPECT_EQ(n.Servico.CodigoCnae, "620151");
  // The observation pieces are joined into one text, with line breaks as CR and LF.
  EXPECT_EQ(n.OutrasInformacoes, "Primeira parte\r\nterceira");
}

TEST_F(Simple, SituationCodes) {
  const std::string nota = Arquivo("simple-nfse.xml");
  // "C" reads as replaced, although the writer uses the same letter for a cancelled RPS. An
  // unknown or empty code reads as normal.
  for (const auto& [codigo, status] : {std::pair{"C", TStatusNFSe::snSubstituido}, std::pair{"N", TStatusNFSe::snNormal},
                                       std::pair{"X", TStatusNFSe::snNormal}, std::pair{"", TStatusNFSe::snNormal}}) {
    SCOPED_TRACE(codigo);
    std::string texto = nota;
    // Thirteen is the length of the text searched for: the opening tag's eleven characters, the
    // letter and the next bracket. If the fixture no longer had that text, replace would throw
    // instead of testing the wrong content.
    texto.replace(texto.find("<sSituacao>C<"), 13, std::string("<sSituacao>") + codigo + "<");
    TNFSe n;
    // Starts from a third status so that the result must come from the reader and not from what
    // the note already held.
    n.SituacaoNfse = TStatusNFSe::snCancelado;
    ASSERT_TRUE(Ler(texto, n));
    EXPECT_EQ(n.SituacaoNfse, status);
  }
}

TEST_F(Simple, OwnRpsReadsAsANoteAndAnRpsIsNotRead) {
  TNFSe n;
  Nota(n);
  // The 154 characters are written as two pieces, of 100 and 54. Reading must join them with
  // nothing at the cut, and turn the semicolon into a line break.
  n.OutrasInformacoes = std::string(150, 'x') + ";fim";
  const std::string rps = Escrever(n);
  TNFSe lido;
  ASSERT_TRUE(Ler(rps, lido));
  EXPECT_EQ(lido.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(lido.IdentificacaoRps.Numero, "17");
  // An RPS is written with iNota as 0, and that text comes back as the number; it does not become
  // empty.
  EXPECT_EQ(lido.Numero, "0");
  EXPECT_EQ(lido.OutrasInformacoes, std::string(150, 'x') + "\r\nfim");
  ASSERT_EQ(lido.Servico.ItemServico.Count(), 2);
  // Worked out from the total and the unit value, 50 divided by 25.
  EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(1)->Quantidade, 2);
  EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(1)->ValorUnitario, 25);
  // Without "Nota" nothing is read, and the reading succeeds.
  TNFSe vazio;
  ASSERT_TRUE(Ler("<Recibo><iRecibo>9</iRecibo></Recibo>", vazio));
  // The type left on the note is what tells this case from a note that was read, since the result
  // is true in both.
  EXPECT_EQ(vazio.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(vazio.IdentificacaoRps.Numero, "");
}

TEST(LeitorSimple, BadInputGetsTheErrorsNeverACrash) {
  // The first two rows expect different messages: one for no text at all, one for a declaration
  // with no element after it. The rows with a null give no message text to compare.
  ConfereEntradasRuins("TNFSeR_Simple", {
                                            {"", "Arquivo xml não carregado."},
                                            {"<?xml version=\"1.0\"?>", "Arquivo xml vazio."},
                                            {"<Nota><tItens><Itens></Nota>", nullptr},
                                            {"Nota sem elemento", nullptr},
                                        });
}

}  // namespace
}  // namespace vero::documents::nfse::testes
