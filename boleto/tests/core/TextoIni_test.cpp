// The boleto INI text: hand-written values read, written back as the
// return INI and compared; the refusals of the reader.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BancoTeste.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/IniFile.h"

namespace vero::boleto {
namespace {

// Loads INI text into a TVidoZizave and checks either the objects it fills or the return INI
// written from them. The fixture first puts a small named bank in place, because titles are
// refused while the component has no bank; the last test leaves the fixture out to show that
// refusal. Titles and settings build up over successive LerTextoIni calls on one component, so
// tests that loop clear the list where its content matters. Refusals are compared by their whole
// message, which makes the wording part of what is tested.
class TBancoNomeado : public teste::TBancoTeste {
 public:
  explicit TBancoNomeado(TVozuBanco* owner) : TBancoTeste(owner, 999, std::string(25, '0')) {
    Nome = "BANCO TESTE";
    // NossoNumero=123 is expected back as 0000000123, ten digits, so this length and that row of
    // kCasos have to change together.
    TamanhoMaximoNossoNum = 10;
  }
};

class TextoIni : public ::testing::Test {
 protected:
  // Runs before each test, on a component built for that test. The new bank gets the component's
  // TVozuBanco as owner and is handed over through the unique_ptr.
  void SetUp() override { boleto.Banco()->SubstituirBancoClass(std::make_unique<TBancoNomeado>(boleto.Banco())); }
  // Parses the written text again, so that tests look values up by section and key and do not
  // depend on the layout or order of the lines.
  std::unique_ptr<vero::rtl::TMemIniFile> Gravado() {
    auto ini = std::make_unique<vero::rtl::TMemIniFile>();
    ini->LoadFromText(boleto.GravarRetornoIni("", ""));
    return ini;
  }
  TVidoZizave boleto;
};

// The formats are mixed on purpose of coverage: 1.234,56 has a thousands dot and a decimal comma,
// 10.5 and 99.9 a decimal dot, CodigoMora is present but empty, and Titulo2 has just three keys.
// Some keys come back under another name: RespEmis as ResponEmissao, Sacado.NomeSacado as
// Sacado.Nome.
constexpr const char* kEntrada =
    "[Cedente]\n"
    "Nome=Empresa Cedente Ltda\n"
    "FantasiaCedente=Cedente\n"
    "TipoInscricao=1\n"
    "CNPJCPF=11.222.333/0001-81\n"
    "Logradouro=Rua A\nNumero=10\nBairro=Centro\nCidade=Tatui\nCEP=18270000\nUF=SP\n"
    "CodigoCedente=12345\nMODALIDADE=17\nCODTRANSMISSAO=998\nCONVENIO=445566\n"
    "CaracTitulo=2\nTipoCarteira=1\nTipoDocumento=1\nIdentDistribuicao=0\nOperacao=op\n"
    "CodigoFlash=fl\nIntegradoraBoleto=1\nPIX.Chave=a@b.com\nPIX.TipoChavePIX=1\nRespEmis=3\n"
    "[Conta]\nConta=6789\nDigitoConta=0\nAgencia=1234\nDigitoAgencia=5\nDigitoVerificadorAgenciaConta=7\n"
    "[BoletoConfig]\nPrefixArqRemessa=CB\nHomologacao=1\nLeCedenteRetorno=1\n"
    "[ARQUIVOS]\nLogNivel=3\nPathGravarRegistro=/tmp/reg\nNomeArquivoLog=bol.log\n"
    "[WEBSERVICE]\nClientID=cid\nClientSecret=segredo\nKeyUser=ku\nIndicadorPix=1\nScope=sc\nAmbiente=2\n"
    "[Titulo1]\nNumeroDocumento=DOC-1\nVencimento=10/05/2030\nDataDocumento=01/05/2030\n"
    "DataProcessamento=02/05/2030\nCarteira=09\nNossoNumero=123\nValorDocumento=1.234,56\n"
    "Sacado.NomeSacado=Pagador Um\nSacado.CNPJCPF=123.456.789-09\nValorAbatimento=10.5\n"
    "ValorDesconto=2,25\nValorMoraJuros=0,33\nValorIOF=1\nValorOutrasDespesas=3.75\nSeuNumero=S1\n"
    "CodigoMora=\n"
    "[Titulo2]\nNumeroDocumento=DOC-2\nVencimento=31/12/2031\nValorDocumento=99.9\n";

// One lookup in the written INI. Section and key are the writer's, not the input's: what was read
// from [BoletoConfig] is looked up under BANCO.
struct TCaso {
  const char* Secao;
  const char* Chave;
  // Not always an echo of the input. Amounts lose the thousands dot and take a decimal comma
  // (1.234,56 gives 1234,56 and 10.5 gives 10,5), TipoDocumento goes in as 1 and comes back as 2,
  // and the payer's CNPJCPF keeps its digits alone. DataRegistro is not in the input, so it shows
  // the zero date, 30/12/1899.
  const char* Esperado;
};

// Values written by hand above, as the return INI writes them back (account
// and carteira through their setters, to the lengths of the test bank).
constexpr TCaso kCasos[] = {
    {"CEDENTE", "Nome", "Empresa Cedente Ltda"},
    {"CEDENTE", "CNPJCPF", "11.222.333/0001-81"},
    {"CEDENTE", "Numero", "10"},
    {"CEDENTE", "MODALIDADE", "17"},
    {"CEDENTE", "CODTRANSMISSAO", "998"},
    {"CEDENTE", "CONVENIO", "445566"},
    {"CEDENTE", "CaracTitulo", "2"},
    {"CEDENTE", "TipoDocumento", "2"},
    {"CEDENTE", "TipoCarteira", "1"},
    {"CEDENTE", "TipoInscricao", "1"},
    {"CEDENTE", "IdentDistribuicao", "0"},
    {"CEDENTE", "ResponEmissao", "3"},
    {"CEDENTE", "IntegradoraBoleto", "1"},
    {"CEDENTE", "PIX.Chave", "a@b.com"},
    {"CEDENTE", "PIX.TipoChavePIX", "1"},
    {"CONTA", "Conta", "0000006789"},
    {"CONTA", "Agencia", "1234"},
    {"CONTA", "DigitoVerificadorAgenciaConta", "7"},
    {"BANCO", "PrefixArqRemessa", "CB"},
    {"BANCO", "Homologacao", "1"},
    {"BANCO", "LeCedenteRetorno", "1"},
    {"BANCO", "ImprimirMensagemPadrao", "1"},
    {"ARQUIVOS", "LogNivel", "3"},
    {"ARQUIVOS", "PathGravarRegistro", "/tmp/reg"},
    {"WEBSERVICE", "ClientID", "cid"},
    {"WEBSERVICE", "IndicadorPix", "1"},
    {"WEBSERVICE", "Ambiente", "2"},
    {"Titulo1", "NumeroDocumento", "DOC-1"},
    {"Titulo1", "Vencimento", "10/05/2030"},
    {"Titulo1", "DataDocumento", "01/05/2030"},
    {"Titulo1", "DataProcessamento", "02/05/2030"},
    {"Titulo1", "DataRegistro", "30/12/1899"},
    {"Titulo1", "NossoNumero", "0000000123"},
    {"Titulo1", "Carteira", "9"},
    {"Titulo1", "ValorDocumento", "1234,56"},
    {"Titulo1", "ValorAbatimento", "10,5"},
    {"Titulo1", "ValorDesconto", "2,25"},
    {"Titulo1", "ValorMoraJuros", "0,33"},
    {"Titulo1", "ValorIOF", "1"},
    {"Titulo1", "ValorOutrasDespesas", "3,75"},
    {"Titulo1", "SeuNumero", "S1"},
    {"Titulo1", "Sacado.Nome", "Pagador Um"},
    {"Titulo1", "Sacado.CNPJCPF", "12345678909"},
    {"Titulo1", "CodTipoOcorrencia", "toRemessaRegistrar"},
    {"Titulo2", "NumeroDocumento", "DOC-2"},
    {"Titulo2", "Vencimento", "31/12/2031"},
    {"Titulo2", "ValorDocumento", "99,9"},
};

TEST_F(TextoIni, ValoresLidosVoltamNoRetornoIni) {
  ASSERT_TRUE(boleto.LerTextoIni(kEntrada));
  ASSERT_EQ(boleto.QuantidadeTitulos(), 2);
  const auto ini = Gravado();
  // The default "<ausente>" tells a key that was not written from one written empty, and the
  // streamed section and key identify the failing row.
  for (const auto& c : kCasos) EXPECT_EQ(ini->ReadString(c.Secao, c.Chave, "<ausente>"), c.Esperado) << c.Secao << "." << c.Chave;
  // Secrets never reach the written text.
  EXPECT_FALSE(ini->ValueExists("WEBSERVICE", "ClientSecret"));
  // The secret was loaded, so its absence from the text comes from the writer and not from a
  // failed read.
  EXPECT_EQ(boleto.Cedente()->CedenteWS()->ClientSecret, "segredo");
}

TEST_F(TextoIni, RetornoIniGravadoEmArquivoComMotivos) {
  ASSERT_TRUE(boleto.LerTextoIni("[Titulo1]\nNumeroDocumento=X\nVencimento=01/02/2030\n"));
  // The reasons are put straight into the loaded title, since the input text has no key for them
  // here.
  boleto.ListadeBoletos()->GetObject(0)->DescricaoMotivoRejeicaoComando = {"a", "b", "c"};
  const std::string dir = ::testing::TempDir() + "retini";
  // The text is returned and also saved, as Retorno.ini in the directory given. The test does not
  // create that directory itself.
  const std::string texto = boleto.GravarRetornoIni(dir, "");
  vero::rtl::TMemIniFile arquivo(dir + "/Retorno.ini");
  // Reasons are numbered from 1 in list order, so the element at index 2, "c", is MotivoRejeicao3.
  for (const char* k : {"MotivoRejeicao1", "MotivoRejeicao2", "MotivoRejeicao3"})
    EXPECT_TRUE(arquivo.ValueExists("Titulo1", k)) << k;
  EXPECT_EQ(arquivo.ReadString("Titulo1", "MotivoRejeicao3", ""), "c");
  EXPECT_NE(texto.find("[Titulo1]"), std::string::npos);
}

TEST_F(TextoIni, TituloSemNumeroServeDePrimeiroESecoesSeguintes) {
  // False means that nothing usable was found: an unknown section and [BoletoConfig] are not
  // enough, although a [Banco] section with a CNAB key is, as CNABEPessoa shows.
  EXPECT_FALSE(boleto.LerTextoIni("[Outra]\nA=1\n[BoletoConfig]\nHomologacao=1\n"));
  // Titles are looked for from the first one on, so a lone [Titulo2] is not reached.
  EXPECT_FALSE(boleto.LerTextoIni("[Titulo2]\nNumeroDocumento=DOIS\n"));
  EXPECT_EQ(boleto.QuantidadeTitulos(), 0);
  // [Titulo] supplies the first title although a [Titulo1] without a document number is also
  // there. The count then goes on to [Titulo2] and stops at the number FIM in [Titulo3]; [Titulo4]
  // is not read.
  ASSERT_TRUE(boleto.LerTextoIni("[Titulo]\nNumeroDocumento=UM\n[Titulo1]\nSeuNumero=x\n[Titulo2]\nNumeroDocumento=DOIS\n"
                                 "[Titulo3]\nNumeroDocumento=FIM\n[Titulo4]\nNumeroDocumento=QUATRO\n"));
  ASSERT_EQ(boleto.QuantidadeTitulos(), 2);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->NumeroDocumento, "UM");
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(1)->NumeroDocumento, "DOIS");
}

TEST_F(TextoIni, ListasDeNFe) {
  // Three ways of listing invoices. Title 1 has both [NFe1] and [NFe1-1], and the form without a
  // suffix wins: one entry, K0. Title 2 numbers its sections 1 and 2 and gets both. Title 3 skips
  // from 1 to 3, and the gap ends the list after one.
  ASSERT_TRUE(boleto.LerTextoIni(
      "[Titulo1]\nNumeroDocumento=A\n[NFe1]\nChaveNFe=K0\n[NFe1-1]\nChaveNFe=K1\n"
      "[Titulo2]\nNumeroDocumento=B\n[NFe2-1]\nChaveNFe=K1\nValorNFe=1.234,50\nEmissaoNFe=03/04/2025\n"
      "[NFe2-2]\nChaveNFe=K2\n"
      "[Titulo3]\nNumeroDocumento=C\n[NFe3-1]\nChaveNFe=K1\n[NFe3-3]\nChaveNFe=K3\n"));
  auto* l = boleto.ListadeBoletos();
  EXPECT_EQ(l->GetObject(0)->ListaDadosNFe()->Count(), 1);
  EXPECT_EQ(l->GetObject(0)->ListaDadosNFe()->GetObject(0)->ChaveNFe, "K0");
  ASSERT_EQ(l->GetObject(1)->ListaDadosNFe()->Count(), 2);
  // Currency keeps four decimal places in an integer, so 1.234,50 is 1234.50 x 10000 = 12345000.
  EXPECT_EQ(l->GetObject(1)->ListaDadosNFe()->GetObject(0)->ValorNFe.Raw(), 12345000);
  EXPECT_EQ(l->GetObject(2)->ListaDadosNFe()->Count(), 1);
}

TEST_F(TextoIni, CNABEPessoa) {
  // Starts from c240 so that CNAB=1 has a visible effect: 1 selects c400 and 0 selects c240.
  boleto.LayoutRemessa = TVozuLayoutRemessa::c240;
  ASSERT_TRUE(boleto.LerTextoIni("[Cedente]\nTipoInscricao=5\n[Banco]\nCNAB=1\n"));
  EXPECT_EQ(boleto.LayoutRemessa, TVozuLayoutRemessa::c400);
  // TipoInscricao=5 is not refused the way CaracTitulo=9 is; it ends up as pJuridica.
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  ASSERT_TRUE(boleto.LerTextoIni("[Banco]\nCNAB=0\n"));
  EXPECT_EQ(boleto.LayoutRemessa, TVozuLayoutRemessa::c240);
  // A [Banco] section without the CNAB key leaves the layout as the previous text set it.
  ASSERT_TRUE(boleto.LerTextoIni("[Banco]\nCIP=x\n"));
  EXPECT_EQ(boleto.LayoutRemessa, TVozuLayoutRemessa::c240);
}

TEST_F(TextoIni, ConsultaSoComVencimento) {
  ASSERT_TRUE(boleto.LerTextoIni("[ConsultaAPI]\nIndicadorSituacaoBoleto=1\nDataInicioVencimento=05/06/2025\n"));
  auto* f = boleto.Configuracoes()->WebService()->FiltroConsulta();
  // With a start date alone the range closes on the same day. The movement range stays at 0, which
  // is how an unset date reads.
  EXPECT_EQ(f->DataVencimento()->DataInicio, f->DataVencimento()->DataFinal);
  EXPECT_GT(f->DataVencimento()->DataInicio, 0);
  EXPECT_EQ(f->DataMovimento()->DataInicio, 0);
}

struct TRecusa {
  const char* Texto;
  // Compared in full. Where a value is refused, the message quotes it exactly as it was typed,
  // after the name of its key.
  const char* Mensagem;
};

// Covers codes outside their list, a negative code, an amount with a stray letter and an unknown
// bank index. The last row has no bad value: it is a query that gives no date at all.
constexpr TRecusa kRecusas[] = {
    {"[Titulo1]\nNumeroDocumento=A\nAceite=2\n", "Valor inválido para a chave Aceite: 2"},
    {"[Titulo1]\nNumeroDocumento=A\nCodigoMoraJuros=-1\n", "Valor inválido para a chave CodigoMoraJuros: -1"},
    {"[Cedente]\nCaracTitulo=9\n", "Valor inválido para a chave CaracTitulo: 9"},
    {"[Titulo1]\nNumeroDocumento=A\nValorDocumento=12,3x\n", "Valor inválido para a chave ValorDocumento: 12,3x"},
    {"[Banco]\nIndiceVozu=66\n", "Valor inválido para a chave IndiceVozu: 66"},
    {"[ConsultaAPI]\nIndicadorSituacaoBoleto=1\n", "Nenhuma Data Definida para Consulta!"},
};

// Every amount of a title goes to a 13-digit field in cents: a larger one
// is refused when the title is loaded, naming its key; the largest that
// fits is taken.
TEST_F(TextoIni, ValoresForaDoCampoRecusados) {
  const char* chaves[] = {"ValorDocumento",      "ValorAbatimento",   "ValorDesconto",     "ValorDesconto2",
                          "ValorDesconto3",      "ValorMoraJuros",    "ValorIOF",          "ValorOutrasDespesas",
                          "PercentualMulta",     "ValorMinPagamento", "ValorMaxPagamento", "PercentualMinPagamento",
                          "PercentualMaxPagamento"};
  // The limit 99999999999,99 is 9999999999999 cents, 13 digits; 100000000000 would need 14.
  // Percentages share that limit, and both signs are tried. The 1e308 values are accepted as
  // numbers and refused for their size.
  for (const char* chave : chaves) {
    for (const char* valor : {"-1e308", "1e308", "100000000000", "-100000000000,00"}) {
      const std::string texto = std::string("[Titulo1]\nNumeroDocumento=A\n") + chave + "=" + valor + "\n";
      try {
        boleto.LerTextoIni(texto);
        // ADD_FAILURE records the problem and lets the loop go on to the remaining keys and
        // values, where FAIL would end the test.
        ADD_FAILURE() << texto;
      } catch (const EVidoZizave& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Valor fora do limite para a chave ") + chave + ": " + valor +
                                             " (o campo comporta até 99999999999,99)");
      }
    }
    // Emptied before the accepted value is loaded, so that this title sits at index 0. After the
    // last pass the list holds the title for PercentualMaxPagamento, which the check after the
    // loop reads; the last key in the array and that check belong together.
    boleto.ListadeBoletos()->Clear();
    const std::string texto = std::string("[Titulo1]\nNumeroDocumento=A\n") + chave + "=99999999999,99\n";
    EXPECT_NO_THROW(boleto.LerTextoIni(texto)) << chave;
  }
  EXPECT_DOUBLE_EQ(boleto.ListadeBoletos()->GetObject(0)->PercentualMaxPagamento.ToDouble(), 99999999999.99);
  try {
    // The amount of an invoice inside a title has the same limit and the same message, with its
    // own key.
    boleto.LerTextoIni("[Titulo1]\nNumeroDocumento=A\n[NFe1]\nChaveNFe=1\nValorNFe=-1e308\n");
    ADD_FAILURE() << "ValorNFe";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Valor fora do limite para a chave ValorNFe: -1e308 (o campo comporta até 99999999999,99)");
  }
}

TEST_F(TextoIni, Recusas) {
  for (const auto& r : kRecusas) {
    try {
      // All rows go through one component, so each must be refused whatever the earlier ones left
      // behind.
      boleto.LerTextoIni(r.Texto);
      ADD_FAILURE() << r.Texto;
    } catch (const EVidoZizave& e) {
      EXPECT_STREQ(e.what(), r.Mensagem) << r.Texto;
    }
  }
}

// A title that fails to load leaves the list; those read before it, in
// this text or an earlier one, stay.
TEST_F(TextoIni, TituloRecusadoSaiDaLista) {
  // The first text fails on an amount of title 2 itself. In the second, title 2 is valid and its
  // invoice fails afterwards; the title has to leave the list in that case too.
  for (const char* texto : {"[Titulo1]\nNumeroDocumento=A\nValorDocumento=12,50\n"
                            "[Titulo2]\nNumeroDocumento=B\nValorDocumento=12x,50\n",
                            "[Titulo1]\nNumeroDocumento=A\nValorDocumento=12,50\n"
                            "[Titulo2]\nNumeroDocumento=B\nValorDocumento=1,00\n[NFe2]\nChaveNFe=1\nValorNFe=x\n"}) {
    boleto.ListadeBoletos()->Clear();
    boleto.LerTextoIni("[Titulo1]\nNumeroDocumento=ANTES\nValorDocumento=10,00\n");
    EXPECT_THROW(boleto.LerTextoIni(texto), EVidoZizave) << texto;
    TListadeBoletos* l = boleto.ListadeBoletos();
    // ANTES from the earlier call and A from this one remain; B is gone.
    ASSERT_EQ(l->Count(), 2) << texto;
    EXPECT_EQ(l->GetObject(0)->NumeroDocumento, "ANTES");
    EXPECT_EQ(l->GetObject(1)->NumeroDocumento, "A");
    EXPECT_EQ(l->GetObject(1)->ValorDocumento(), vero::rtl::Currency::FromDouble(12.5));
  }
}

// Plain TEST, not the fixture, whose SetUp would supply a bank.
TEST(TextoIniSemBanco, BancoSemLayoutERecusado) {
  // A [Banco] section that names no bank (number and index 0, or neither)
  // leaves the component without one, and titles need one.
  for (const char* texto : {"[Banco]\nNumero=0\n", "[Banco]\nIndiceVozu=0\nCNAB=1\n", "[Banco]\nCIP=123\n",
                            "[Banco]\nNumero=0\n[Titulo1]\nNumeroDocumento=A\n", "[Titulo1]\nNumeroDocumento=A\n"}) {
    // A new component for each text, so that nothing set by one can help the next.
    TVidoZizave boleto;
    try {
      boleto.LerTextoIni(texto);
      ADD_FAILURE() << texto;
    } catch (const EVidoZizave& e) {
      EXPECT_STREQ(e.what(), "Banco não definido ou não implementado no VidoZizave!") << texto;
    }
    EXPECT_EQ(boleto.Banco()->TipoCobranca(), TVozuTipoCobranca::cobNenhum) << texto;
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0) << texto;
  }
}

}  // namespace
}  // namespace vero::boleto
