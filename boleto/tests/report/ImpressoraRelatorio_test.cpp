// The report-form boleto printer judged from outside: every layout's pages
// and page sizes, each ficha's barcode and the PIX codes read back by
// zbarimg, the typeable line and captions found by pdftotext, the JPEG
// export decoded, and the errors that end a job before any file.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/report/ZovoVidadaVOFortes.h"
#include "documents/report/RLControls.h"
#include "devices/transport/Spooler.h"
#include "boleto/tests/core/BancoTeste.h"
#include "boleto/tests/print/AjudantesTeste.h"
#include "boleto/tests/print/JuizesPDF.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using vero::testsupport::TToolSandbox;

std::string Ler(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TSpoolerFalso : public vero::devices::ISpooler {
 public:
  struct TJob {
    std::string Impressora, Titulo, Dados, Formato;
    TOpcoes Opcoes;
  };
  std::vector<TJob> Jobs;
  bool Disponivel() override { return true; }
  std::vector<std::string> Impressoras() override { return {"Escritorio", "Balcao"}; }
  int ImpressoraPadrao() override { return 1; }
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string&) override { return 0; }
  int ImprimirDocumento(const std::string& AImpressora, const std::string& ATitulo, const std::string& ADados,
                        const std::string& AFormato, const TOpcoes& AOpcoes) override {
    Jobs.push_back({AImpressora, ATitulo, ADados, AFormato, AOpcoes});
    return static_cast<int>(Jobs.size());
  }
};

class ImpressoraRelatorio : public ::testing::Test {
 protected:
  void SetUp() override {
    banco = PrepararBoletoDeTeste(boleto);
    TVozuCedente* c = boleto.Cedente();
    c->Logradouro = "Rua das Palmeiras";
    c->NumeroRes = "100";
    c->Bairro = "Centro";
    LigarImpressora(impressora, boleto, caixa);
  }

  TVozuTitulo* NovoTitulo() { return NovoTituloDeTeste(boleto, 1150.25); }

  std::string Barras(TVozuTitulo* t) { return boleto.Banco()->ComporCodigoBarras(t); }
  std::string Linha(TVozuTitulo* t) { return boleto.Banco()->ComporLinhaDigitavel(Barras(t), t); }
  TJuizPDF Juiz(const std::string& arquivo) { return TJuizPDF(caixa, arquivo); }

  TToolSandbox caixa{"vero-bolrel"};
  TVidoZizave boleto;
  TZovoVidadaVOFortes impressora;
  TBancoTeste* banco = nullptr;
};

struct CasoLayout {
  const char* nome;
  TZovaVezEduZur layout;
  int titulos, paginas;
  double largura, altura;  // mm
  bool pix;                // the titles carry a PIX code that must print
  const char* legenda;     // a caption of the layout's own bands
};

constexpr CasoLayout kLayouts[] = {
    {"Padrao", TZovaVezEduZur::lPadrao, 2, 2, 210, 297, true, "Recibo do Pagador"},
    {"Carne", TZovaVezEduZur::lCarne, 7, 3, 210, 297, true, "Autenticar no Verso"},
    {"Fatura", TZovaVezEduZur::lFatura, 1, 1, 210, 297, false, "Autenticação Mecânica - Ficha de Compensação"},
    {"PadraoEntrega", TZovaVezEduZur::lPadraoEntrega, 1, 1, 210, 297, false, "Outros (anotar no verso)"},
    {"ReciboTopo", TZovaVezEduZur::lReciboTopo, 3, 2, 210, 297, true, "Recebemos o Título / Ausente"},
    {"PadraoEntrega2", TZovaVezEduZur::lPadraoEntrega2, 1, 1, 210, 297, false, "com as características acima"},
    {"FaturaDetal", TZovaVezEduZur::lFaturaDetal, 1, 1, 210, 297, true, "Detalhamento do Boleto:"},
    {"Termica80mm", TZovaVezEduZur::lTermica80mm, 2, 2, 270, 80, false, "Autent.Mecânica - Ficha de Compensação"},
    {"PadraoPIX", TZovaVezEduZur::lPadraoPIX, 2, 2, 210, 297, true, "Pague esta cobrança com PIX"},
    {"PrestaServicos", TZovaVezEduZur::lPrestaServicos, 1, 1, 210, 297, true, "Linha Digitável"},
    {"CarneA5", TZovaVezEduZur::lCarneA5, 1, 1, 210, 148, true, "( = ) Valor Pago"},
};

class Layouts : public ImpressoraRelatorio, public ::testing::WithParamInterface<CasoLayout> {};

// Every title's barcode reads back whole wherever its page, the PIX code
// once per title, and the texts of the title and the layout are there.
TEST_P(Layouts, PaginasCodigosETextos) {
  const CasoLayout& caso = GetParam();
  impressora.LayOut = caso.layout;
  impressora.SoftwareHouse = "Emitido pelo sistema de cobrança Vero";
  std::vector<std::string> esperados;
  for (int i = 0; i < caso.titulos; ++i) {
    TVozuTitulo* t = NovoTitulo();
    esperados.push_back("I2/5:" + Barras(t));
    if (caso.pix) {
      t->GetQrCode()->emv = PayloadPIX("pixu-02");
      esperados.push_back("QR-Code:" + PayloadPIX("pixu-02"));
    }
  }
  const std::string arquivo = impressora.GerarPDF();
  EXPECT_EQ(arquivo, caixa.Path("boleto.pdf"));
  const TJuizPDF juiz = Juiz(arquivo);
  EXPECT_TRUE(juiz.Integro());
  ASSERT_EQ(juiz.Paginas(), caso.paginas);
  const auto [largura, altura] = juiz.TamanhoPagina();
  EXPECT_NEAR(largura, caso.largura, 0.6);
  EXPECT_NEAR(altura, caso.altura, 0.6);

  std::vector<std::string> lidos;
  for (int p = 1; p <= caso.paginas; ++p)
    for (const std::string& s : juiz.Simbolos(p)) lidos.push_back(s);
  std::sort(lidos.begin(), lidos.end());
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(lidos, esperados);

  const std::string texto = juiz.Texto();
  EXPECT_TRUE(Contem(texto, caso.legenda)) << texto;
  for (int i = 0; i < caso.titulos; ++i)
    EXPECT_TRUE(Contem(texto, Linha(boleto.ListadeBoletos()->GetObject(i)))) << i << texto;
  EXPECT_TRUE(Contem(texto, "341-0"));
  EXPECT_TRUE(Contem(texto, "1.150,25")) << texto;
  EXPECT_TRUE(Contem(texto, "cobrança Vero")) << texto;
  EXPECT_TRUE(Contem(texto, "Cedente de Teste - CNPJ: ")) << texto;
  EXPECT_TRUE(Contem(juiz.Info(), "Title:           Boleto - " + boleto.Banco()->Nome() + " Ag:1234-5 Conta:0000006789-0"))
      << juiz.Info();
}

INSTANTIATE_TEST_SUITE_P(TodosOsLayouts, Layouts, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.nome); });

// The carnê: three coupons, three coupons, one; the stub's instalment.
TEST_F(ImpressoraRelatorio, CarneTresCuponsPorPagina) {
  impressora.LayOut = TZovaVezEduZur::lCarne;
  for (int i = 0; i < 7; ++i) NovoTitulo();
  boleto.ListadeBoletos()->GetObject(1)->SetTotalParcelas(12);
  boleto.ListadeBoletos()->GetObject(1)->SetParcela(2);
  const TJuizPDF juiz = Juiz(impressora.GerarPDF());
  ASSERT_EQ(juiz.Paginas(), 3);
  EXPECT_EQ(juiz.Simbolos(1).size(), 3u);
  EXPECT_EQ(juiz.Simbolos(2).size(), 3u);
  EXPECT_EQ(juiz.Simbolos(3).size(), 1u);
  EXPECT_TRUE(Contem(juiz.Texto(1), "002 /")) << juiz.Texto(1);
  EXPECT_TRUE(Contem(juiz.Texto(1), "012"));
}

// With the PIX block the code prints there only; on the standard page it
// prints in the ficha; the copy text is the whole code.
TEST_F(ImpressoraRelatorio, PIXNoBlocoOuNaFicha) {
  const std::string emv = PayloadPIX("pixu-05");
  NovoTitulo()->GetQrCode()->emv = emv;
  for (TZovaVezEduZur layout : {TZovaVezEduZur::lPadraoPIX, TZovaVezEduZur::lPadrao}) {
    impressora.LayOut = layout;
    const TJuizPDF juiz = Juiz(impressora.GerarPDF());
    const auto simbolos = juiz.Simbolos(1);
    EXPECT_EQ(std::count(simbolos.begin(), simbolos.end(), "QR-Code:" + emv), 1);
    std::string texto = juiz.Texto();
    std::erase_if(texto, [](char c) { return c == '\n' || c == ' '; });
    std::string semBrancos = emv;
    std::erase(semBrancos, ' ');
    EXPECT_EQ(Contem(texto, semBrancos), layout == TZovaVezEduZur::lPadraoPIX);
    if (layout == TZovaVezEduZur::lPadraoPIX) {
      EXPECT_TRUE(Contem(texto, "R$1.150,25"));
    }
  }
}

// Values that follow the title: a guarantor, an empty currency kind, a
// check digit above 9, the CIP box of Bradesco only, bank guidance.
TEST_F(ImpressoraRelatorio, ValoresDoTitulo) {
  TVozuTitulo* t = NovoTitulo();
  t->EspecieMod = " ";
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista Exemplo";
  t->Sacado()->SacadoAvalista()->Pessoa = TVozuPessoa::pJuridica;
  t->Sacado()->SacadoAvalista()->CNPJCPF = "11222333000181";
  t->Mensagem = {"Não receber após o vencimento"};
  banco->Digito = 10;
  banco->OrientacoesBanco = {"Orientação do banco ao pagador"};
  boleto.Banco()->CIP = "777";
  const std::string texto = Juiz(impressora.GerarPDF()).Texto();
  EXPECT_TRUE(Contem(texto, "341-X"));
  EXPECT_TRUE(Contem(texto, "Avalista Exemplo - CNPJ: 11.222.333/0001-81")) << texto;
  EXPECT_TRUE(Contem(texto, "123.456.789-09"));
  EXPECT_TRUE(Contem(texto, "Não receber após o vencimento"));
  EXPECT_TRUE(Contem(texto, "Orientação do banco ao pagador"));
  EXPECT_TRUE(Contem(texto, "10/03/2025"));
  EXPECT_TRUE(Contem(texto, "R$")) << texto;
  EXPECT_FALSE(Contem(texto, "777")) << "CIP box shows for Bradesco only";
}

// The detailed invoice: the back page only when the title asks for it.
TEST_F(ImpressoraRelatorio, FaturaDetalComVerso) {
  impressora.LayOut = TZovaVezEduZur::lFaturaDetal;
  TVozuTitulo* t = NovoTitulo();
  t->Detalhamento = {"Serviço prestado item 1.", "Serviço prestado item 2."};
  t->Sacado()->Numero = "10";
  t->Sacado()->Complemento = "A";
  boleto.Cedente()->FantasiaCedente = "Fantasia Remetente";
  EXPECT_EQ(Juiz(impressora.GerarPDF()).Paginas(), 1);
  t->Verso = true;
  const TJuizPDF juiz = Juiz(impressora.GerarPDF());
  ASSERT_EQ(juiz.Paginas(), 2);
  EXPECT_TRUE(Contem(juiz.Texto(1), "Serviço prestado item 2."));
  EXPECT_TRUE(Contem(juiz.Texto(1), "Avenida Brasil 10A"));
  EXPECT_TRUE(Contem(juiz.Texto(2), "Para uso dos Correios"));
  EXPECT_TRUE(Contem(juiz.Texto(2), "Fantasia Remetente"));
  EXPECT_EQ(juiz.Simbolos(2), std::vector<std::string>{});
}

// The service invoice: its instructions end with the title's instruction
// texts that are set.
TEST_F(ImpressoraRelatorio, ServicosInstrucoesDoTitulo) {
  impressora.LayOut = TZovaVezEduZur::lFaturaDetal;
  NovoTitulo();
  EXPECT_TRUE(Contem(Juiz(impressora.GerarPDF()).Texto(), "R$ 1.150,25")) << "the invoice header's amount";
  impressora.LayOut = TZovaVezEduZur::lPrestaServicos;
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  t->Instrucao1 = "01";
  t->Instrucao3 = "Terceira instrução";
  const std::string texto = Juiz(impressora.GerarPDF()).Texto();
  EXPECT_TRUE(Contem(texto, "Terceira instrução"));
}

// One title by index: one page set of that title only.
TEST_F(ImpressoraRelatorio, TituloPorIndice) {
  for (int i = 0; i < 5; ++i) NovoTitulo();
  impressora.CalcularNomeArquivoPDFIndividual = false;
  const TJuizPDF juiz = Juiz(impressora.GerarPDF(2));
  ASSERT_EQ(juiz.Paginas(), 1);
  EXPECT_EQ(juiz.Simbolos(1), std::vector<std::string>{"I2/5:" + Barras(boleto.ListadeBoletos()->GetObject(2))});
}

// JPEG: one file a page, numbered from 001, the page drawn at 96 pixels an
// inch on white; the name keeps no extension afterwards.
TEST_F(ImpressoraRelatorio, JPEGUmArquivoPorPagina) {
  for (int i = 0; i < 3; ++i) NovoTitulo();
  impressora.SetNomeArquivo(caixa.Path("boleto.jpg"));
  impressora.GerarJPG();
  EXPECT_EQ(impressora.NomeArquivo(), caixa.Path("boleto"));
  for (int n = 1; n <= 3; ++n) {
    const std::string arquivo = caixa.Path("boleto00" + std::to_string(n) + ".jpeg");
    const std::string jpeg = Ler(arquivo);
    ASSERT_GE(jpeg.size(), 4u) << arquivo;
    EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
    // An independent decoder: the page's pixel size and the barcode on it.
    const std::string info = caixa.Must("python3 -c \"import sys;d=open(sys.argv[1],'rb').read();"
                                        "i=d.find(b'\\xff\\xc0');print(int.from_bytes(d[i+7:i+9],'big'),"
                                        "int.from_bytes(d[i+5:i+7],'big'))\" '" + arquivo + "'");
    EXPECT_EQ(info, "794 1123\n") << info;
  }
  EXPECT_FALSE(std::filesystem::exists(caixa.Path("boleto004.jpeg")));
  EXPECT_FALSE(std::filesystem::exists(caixa.Path("boleto.pdf")));
}

// The barcode survives the JPEG export (quality 100, no blur to speak of).
TEST_F(ImpressoraRelatorio, JPEGLegivel) {
  impressora.LayOut = TZovaVezEduZur::lTermica80mm;
  TVozuTitulo* t = NovoTitulo();
  impressora.SetNomeArquivo(caixa.Path("termica.jpg"));
  impressora.GerarJPG();
  const std::string saida = caixa.Run("zbarimg --nodbus -q '" + caixa.Path("termica001.jpeg") + "'").output;
  EXPECT_TRUE(Contem(saida, "I2/5:" + Barras(t))) << saida;
}

TEST_F(ImpressoraRelatorio, HTMLDaLista) {
  NovoTitulo();
  impressora.SetNomeArquivo(caixa.Path("boleto.pdf"));
  impressora.GerarHTML();
  const std::string html = Ler(caixa.Path("boleto.html"));
  EXPECT_TRUE(Contem(html, "<html")) << html.substr(0, 200);
  EXPECT_TRUE(Contem(html, "Recibo do Pagador"));
}

TEST_F(ImpressoraRelatorio, StreamApenasPDF) {
  for (int i = 0; i < 2; ++i) NovoTitulo();
  std::ostringstream saida;
  impressora.GerarPDF(&saida);
  const std::string arquivo = caixa.Write("stream.pdf", saida.str());
  EXPECT_TRUE(Juiz(arquivo).Integro());
  EXPECT_EQ(Juiz(arquivo).Paginas(), 2);
  impressora.Filtro = TZovoVidadaVOFiltro::fiHTML;
  std::ostringstream outra;
  EXPECT_EQ(Erro([&] { impressora.Imprimir(&outra); }), "Impressão por Stream apenas para o Filtro PDF.");
  EXPECT_TRUE(outra.str().empty());
}

// A title whose page cannot be prepared ends the job with its error and
// writes nothing, in every export.
TEST_F(ImpressoraRelatorio, PreparoQueFalhaLevantaSemArquivo) {
  NovoTitulo();
  NovoTitulo()->SetValorDocumento(Currency::FromDouble(1e11));  // no room in the barcode's 10 digits
  EXPECT_NE(Erro([&] { impressora.GerarPDF(); }), "(sem erro)");
  EXPECT_FALSE(std::filesystem::exists(caixa.Path("boleto.pdf")));
  impressora.SetNomeArquivo(caixa.Path("boleto.jpg"));
  EXPECT_NE(Erro([&] { impressora.GerarJPG(); }), "(sem erro)");
  EXPECT_FALSE(std::filesystem::exists(caixa.Path("boleto001.jpeg")));
}

// Printing sends the job's PDF to the queue named, with the copies asked
// for and the page's media; no copies asked leaves the queue's one.
TEST_F(ImpressoraRelatorio, ImprimeNoSpooler) {
  auto spooler = std::make_shared<TSpoolerFalso>();
  impressora.Spooler = spooler;
  impressora.Filtro = TZovoVidadaVOFiltro::fiNenhum;
  impressora.MostrarPreview = false;
  impressora.LayOut = TZovaVezEduZur::lCarneA5;
  TVozuTitulo* t = NovoTitulo();
  impressora.PrinterName = "Escritorio";
  impressora.SetNumCopias(2);
  impressora.Imprimir();
  impressora.PrinterName.clear();
  impressora.SetNumCopias(0);
  impressora.Imprimir();
  ASSERT_EQ(spooler->Jobs.size(), 2u);
  EXPECT_EQ(spooler->Jobs[0].Impressora, "Escritorio");
  EXPECT_EQ(spooler->Jobs[1].Impressora, "Balcao");
  EXPECT_EQ(spooler->Jobs[0].Opcoes.Copias, 2);
  EXPECT_EQ(spooler->Jobs[1].Opcoes.Copias, 1);
  EXPECT_EQ(spooler->Jobs[0].Titulo, "boleto " + boleto.Banco()->Nome());
  EXPECT_EQ(spooler->Jobs[0].Formato, "application/pdf");
  EXPECT_EQ(spooler->Jobs[0].Opcoes.Midia, "A5");
  const TJuizPDF juiz = Juiz(caixa.Write("job.pdf", spooler->Jobs[0].Dados));
  EXPECT_TRUE(juiz.Integro());
  EXPECT_EQ(juiz.Simbolos(1), std::vector<std::string>{"I2/5:" + Barras(t)});
  EXPECT_FALSE(std::filesystem::exists(caixa.Path("boleto.pdf")));
}

// Without a desktop the preview is its PDF under NomeArquivo; nothing is
// printed.
TEST_F(ImpressoraRelatorio, PreviewSemTelaGravaOPDF) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const std::string d = display ? display : "", w = wayland ? wayland : "";
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  auto spooler = std::make_shared<TSpoolerFalso>();
  impressora.Spooler = spooler;
  impressora.Filtro = TZovoVidadaVOFiltro::fiNenhum;
  impressora.MostrarPreview = true;
  NovoTitulo();
  impressora.Imprimir();
  if (display) ::setenv("DISPLAY", d.c_str(), 1);
  if (wayland) ::setenv("WAYLAND_DISPLAY", w.c_str(), 1);
  EXPECT_TRUE(spooler->Jobs.empty());
  const TJuizPDF juiz = Juiz(caixa.Path("boleto.pdf"));
  EXPECT_TRUE(juiz.Integro());
  EXPECT_EQ(juiz.Paginas(), 1);
}

// The CIP boxes show for Bradesco only; Banco do Brasil's receipt on top
// adds the modality to the carteira.
TEST_F(ImpressoraRelatorio, CIPDoBradescoEModalidadeDoBB) {
  boleto.Banco()->CIP = "777";
  impressora.LayOut = TZovaVezEduZur::lReciboTopo;
  TVozuTitulo* t = NovoTitulo();
  t->SetCarteira("17");
  ASSERT_FALSE(t->Carteira().empty());
  boleto.Cedente()->Modalidade = "019";
  // Another bank: the four governed boxes hide, the A5 carnê's always shows.
  for (TZovaVezEduZur layout : {TZovaVezEduZur::lPadrao, TZovaVezEduZur::lReciboTopo, TZovaVezEduZur::lFaturaDetal,
                                TZovaVezEduZur::lCarne, TZovaVezEduZur::lCarneA5}) {
    impressora.LayOut = layout;
    EXPECT_EQ(Contem(Juiz(impressora.GerarPDF()).Texto(), "777"), layout == TZovaVezEduZur::lCarneA5)
        << static_cast<int>(layout);
  }
  impressora.LayOut = TZovaVezEduZur::lReciboTopo;
  banco->Numero = 1;
  const std::string bb = Juiz(impressora.GerarPDF()).Texto();
  EXPECT_TRUE(Contem(bb, t->Carteira() + "/19")) << bb;
  boleto.Cedente()->Modalidade = " ";
  EXPECT_FALSE(Contem(Juiz(impressora.GerarPDF()).Texto(), t->Carteira() + "/"));

  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
  boleto.Banco()->SubstituirBancoClass(std::make_unique<TBancoTeste>(boleto.Banco(), 237, "1750000001234567890123456"));
  for (TZovaVezEduZur layout : {TZovaVezEduZur::lPadrao, TZovaVezEduZur::lReciboTopo, TZovaVezEduZur::lFaturaDetal,
                                TZovaVezEduZur::lCarne, TZovaVezEduZur::lCarneA5}) {
    impressora.LayOut = layout;
    EXPECT_TRUE(Contem(Juiz(impressora.GerarPDF()).Texto(), "777")) << static_cast<int>(layout);
  }
}

// The bank's logo from the logo folder, the company's from the title; a
// missing file leaves the image out.
TEST_F(ImpressoraRelatorio, LogosDoBancoEDaEmpresa) {
  const std::string png = std::string(VERO_TESTDATA_DIR) + "/escpos/mike42+escpos-php/test/unit/resources/black_white.png";
  impressora.LayOut = TZovaVezEduZur::lPadraoEntrega;
  TVozuTitulo* t = NovoTitulo();
  auto imagens = [&] {
    const std::string lista = caixa.Must("pdfimages -list '" + impressora.GerarPDF() + "'");
    int n = 0;
    std::istringstream linhas(lista);
    for (std::string l; std::getline(linhas, l);) {
      std::istringstream campos(l);
      std::string pagina, numero, tipo;
      if (campos >> pagina >> numero >> tipo && tipo == "image") ++n;
    }
    return n;
  };
  EXPECT_EQ(imagens(), 0);
  std::filesystem::create_directories(caixa.Path("logos"));
  std::filesystem::copy_file(png, caixa.Path("logos/341.png"));
  // Bank logo on the delivery receipt, the payer's receipt and the ficha.
  EXPECT_EQ(imagens(), 3);
  t->ArquivoLogoEmp = png;
  EXPECT_EQ(imagens(), 4);
}

// A handler on OnObterLogo supplies the bank logo in place of the folder,
// asked for by the bank's number; a picture it cannot give leaves it out.
TEST_F(ImpressoraRelatorio, LogoDoBancoPeloManipulador) {
  impressora.LayOut = TZovaVezEduZur::lPadraoEntrega;
  NovoTitulo();
  std::filesystem::create_directories(caixa.Path("logos"));
  caixa.Write("logos/341.bmp", BitmapTeste(6, 4));  // the handler wins over the folder
  std::vector<int> pedidos;
  bool daFigura = true;
  impressora.OnObterLogo = [&](vero::documents::report::TRLImage& figura, int numero) {
    pedidos.push_back(numero);
    if (daFigura) figura.LoadFromBytes(BitmapTeste(2, 9));
  };
  auto lista = [&] { return caixa.Must("pdfimages -list '" + impressora.GerarPDF() + "'"); };
  const std::string comFigura = lista();
  EXPECT_EQ(pedidos, std::vector<int>(3, 341));
  int n = 0;
  std::istringstream linhas(comFigura);
  for (std::string l; std::getline(linhas, l);) {
    std::istringstream campos(l);
    std::string pagina, numero, tipo, largura, altura;
    if (campos >> pagina >> numero >> tipo >> largura >> altura && tipo == "image") {
      ++n;
      EXPECT_EQ(largura + "x" + altura, "2x9") << l;
    }
  }
  EXPECT_EQ(n, 3);
  daFigura = false;
  EXPECT_EQ(lista().find(" image "), std::string::npos);
}

// A file that cannot be written leaves the previous one whole.
TEST_F(ImpressoraRelatorio, FalhaDeGravacaoPreservaOAnterior) {
  NovoTitulo();
  caixa.Write("boleto.pdf", "documento anterior");
  // The write itself fails, as on a full disk: no file of this process may
  // grow past 100 bytes for the while.
  struct rlimit antes {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  const auto sinal = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit pequeno = antes;
  pequeno.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &pequeno), 0);
  const std::string erro = Erro([&] { impressora.GerarPDF(); });
  ::setrlimit(RLIMIT_FSIZE, &antes);
  ::signal(SIGXFSZ, sinal);
  EXPECT_NE(erro, "(sem erro)");
  EXPECT_EQ(Ler(caixa.Path("boleto.pdf")), "documento anterior");
  EXPECT_TRUE(Juiz(impressora.GerarPDF()).Integro());
  // Nothing of the failed write is left beside it.
  for (const auto& f : std::filesystem::directory_iterator(caixa.Dir()))
    EXPECT_EQ(f.path().filename().string().find("boleto.pdf.tmp"), std::string::npos) << f.path();
}

TEST_F(ImpressoraRelatorio, ErrosDaBase) {
  EXPECT_EQ(Erro([&] { impressora.GerarPDF(); }), "Lista de Boletos está vazia");
  EXPECT_EQ(Erro([&] { impressora.GerarPDF(static_cast<std::ostream*>(nullptr)); }), "Stream não pode ser nulo");
  TZovoVidadaVOFortes solta;
  EXPECT_EQ(Erro([&] { solta.Imprimir(); }), "Componente não está associado a VidoZizave");
}

}  // namespace
}  // namespace vero::boleto::teste
