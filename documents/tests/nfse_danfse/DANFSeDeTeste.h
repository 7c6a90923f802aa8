/*
 * Builds DANFSe PDFs from a filled note and turns them into plain facts a test can compare. The
 * fixture wires a component to a fake provider, a report and a recording spooler, then adds one
 * note; a test changes the note or the report, takes the PDF through Pdf() or prints it, and hands
 * the bytes to Julgar. Text checks then go through NaOrdem and Ocorrencias, while print jobs are
 * read from the spooler. The judges are command line tools, so they must be installed where the
 * tests run.
 */
#pragma once
// What the DANFSe tests share: a component with a test provider and the
// linked report, a filled note of the general layouts, the judges (pdftotext,
// pdfinfo, qpdf, pdftoppm + zbarimg) and a spooler that keeps its jobs.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "devices/transport/Spooler.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLClass.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::danfse::testes {

// Stands in for the printing system: it reports one printer, always available, and nothing reaches
// a device.
class TSpoolerDeTeste : public devices::ISpooler {
 public:
  struct TJob {
    std::string Impressora, Titulo, Dados;
    TOpcoes Opcoes;
  };
  std::vector<TJob> Jobs;
  bool Disponivel() override { return true; }
  std::vector<std::string> Impressoras() override { return {"Balcao"}; }
  int ImpressoraPadrao() override { return 0; }
  // Raw printing is neither kept nor counted, so a job sent this way leaves Jobs empty.
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string&) override { return 0; }
  int ImprimirDocumento(const std::string& AImpressora, const std::string& ATitulo, const std::string& ADados,
                        const std::string&, const TOpcoes& AOpcoes) override {
    Jobs.push_back({AImpressora, ATitulo, ADados, AOpcoes});
    // The job number is the count after adding, so the first job is 1 and job n sits at Jobs[n -
    // 1].
    return static_cast<int>(Jobs.size());
  }
};

// What the judges say of one PDF.
struct TJuizo {
  std::string Texto;     // pdftotext -layout, every page
  int Paginas = 0;       // pdfinfo
  bool Integro = false;  // qpdf --check
  std::string QR;        // zbarimg on every page, the QR codes' texts
};

// Writes the PDF into a sandbox of its own and runs the tools there. Reading QR codes means
// rendering the pages, so it is done only on request; otherwise QR stays empty.
inline TJuizo Julgar(const std::string& APdf, bool ALerQR = false) {
  vero::testsupport::TToolSandbox dir("danfse");
  dir.Write("d.pdf", APdf);
  TJuizo j;
  j.Texto = dir.Must("pdftotext -layout d.pdf -");
  const std::string info = dir.Must("pdfinfo d.pdf");
  const auto p = info.find("Pages:");
  // Six is the length of "Pages:", and stoi skips the blanks that follow it. Without that line in
  // the output the count stays 0.
  if (p != std::string::npos) j.Paginas = std::stoi(info.substr(p + 6));
  // The exit code is the answer here, so a damaged file gives false instead of stopping the
  // judging.
  j.Integro = dir.Run("qpdf --check d.pdf").exitCode == 0;
  if (ALerQR) {
    dir.Must("pdftoppm -r 200 -gray -png d.pdf pg");
    // Other symbologies are turned off first, so a linear barcode on the page is not reported as a
    // QR text. zbarimg exits with an error when an image has no code, which is a valid finding
    // here.
    j.QR = dir.Run("for f in pg*.png; do zbarimg --nodbus -q --raw -Sdisable -Sqrcode.enable $f; done").output;
  }
  return j;
}

// Where each text first appears after the one before; false at the first
// one missing or out of order.
inline ::testing::AssertionResult NaOrdem(const std::string& ATexto, const std::vector<std::string>& APartes) {
  std::size_t pos = 0;
  for (const std::string& parte : APartes) {
    const std::size_t p = ATexto.find(parte, pos);
    if (p == std::string::npos)
      return ::testing::AssertionFailure() << "\"" << parte << "\" missing after position " << pos << " in\n"
                                           << ATexto;
    // The search resumes after the match, so a part listed twice must appear twice: {"SP", "SP"}
    // fails on a text with a single SP.
    pos = p + parte.size();
  }
  return ::testing::AssertionSuccess();
}

// Counts without overlap: "aa" is found twice in "aaaa". AParte must not be empty, because the
// search moves on by its length.
inline int Ocorrencias(const std::string& ATexto, const std::string& AParte) {
  int n = 0;
  for (auto p = ATexto.find(AParte); p != std::string::npos; p = ATexto.find(AParte, p + AParte.size())) ++n;
  return n;
}

// A note of the general layouts with every block the forms print.
inline void PreencherNota(TNFSe& n, const std::string& ANumero = "1234") {
  // Only this field follows the argument; notes made with different numbers are otherwise
  // identical.
  n.Numero = ANumero;
  n.CodigoVerificacao = "AB12-CD34";
  n.DataEmissao = rtl::EncodeDateTime(2025, 3, 10, 14, 30, 5, 0);
  n.Competencia = rtl::EncodeDateTime(2025, 3, 1, 0, 0, 0, 0);
  n.IdentificacaoRps.Numero = "77";
  n.IdentificacaoRps.Serie = "A1";
  n.DataEmissaoRps = rtl::EncodeDateTime(2025, 3, 9, 0, 0, 0, 0);
  n.NfseSubstituida = "1200";
  n.Prestador.RazaoSocial = "Oficina Exemplo Servicos Ltda";
  n.Prestador.NomeFantasia = "Oficina Exemplo";
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "12345678000195";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "998877";
  n.Prestador.Endereco.Endereco = "Rua das Flores";
  n.Prestador.Endereco.Numero = "100";
  n.Prestador.Endereco.Bairro = "Centro";
  n.Prestador.Endereco.xMunicipio = "Campinas";
  n.Prestador.Endereco.UF = "SP";
  n.Prestador.Endereco.CEP = "13010000";
  n.Prestador.Contato.Telefone = "1932345678";
  n.Prestador.Contato.Email = "contato@oficina.example";
  n.Tomador.RazaoSocial = "Cliente Tomador SA";
  n.Tomador.IdentificacaoTomador.CNPJCPF = "11222333000181";
  n.Tomador.IdentificacaoTomador.InscricaoMunicipal = "5544";
  n.Tomador.Endereco.Endereco = "Avenida Brasil";
  n.Tomador.Endereco.Numero = "2000";
  n.Tomador.Endereco.Bairro = "Jardim";
  n.Tomador.Endereco.xMunicipio = "Sao Paulo";
  n.Tomador.Endereco.UF = "SP";
  n.Tomador.Endereco.CEP = "01310100";
  n.Tomador.Contato.Telefone = "11998765432";
  n.Tomador.Contato.Email = "fiscal@cliente.example";
  n.Servico.Discriminacao = "Manutencao preventiva do equipamento";
  n.Servico.ItemListaServico = "14.01";
  n.Servico.xItemListaServico = "Lubrificacao, limpeza e revisao";
  n.Servico.CodigoCnae = "3314710";
  n.Servico.MunicipioPrestacaoServico = "Campinas";
  n.Servico.MunicipioIncidencia = 3509502;
  n.Servico.xMunicipioIncidencia = "Campinas";
  TValores& v = n.Servico.Valores;
  // The amounts agree with one another: 5% of 1500 is the ISS of 75, and the net is 1500 - 9.75 -
  // 45 = 1445.25, with the ISS not taken off. Change them together.
  v.ValorServicos = 1500;
  v.BaseCalculo = 1500;
  v.Aliquota = 5;
  v.ValorIss = 75;
  v.ValorPis = 9.75;
  v.ValorCofins = 45;
  v.ValorLiquidoNfse = 1445.25;
  v.ValorTotalNotaFiscal = 1500;
  // The semicolon is the line break marker that SetUp gives the test provider.
  n.OutrasInformacoes = "Pedido 42;Entrega em 10 dias";
  // Fixed text, so the link says 1234 whatever number the note was given.
  n.Link = "https://nfse.example/consulta?n=1234&c=AB12-CD34";
}

// A component with the test provider, one filled note and the linked report
// writing into a private folder.
class TDANFSeTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be in place before CriarProvedor. The component becomes the provider's owner and the
    // fixture keeps a plain pointer to it.
    nfse.FabricaProvedor = [this](TVozuNFSeX&, TnfseProvedor, TVersaoNFSe, bool) {
      auto p = std::make_unique<vero::documents::nfse::testes::TProvedorFalso>();
      p->Geral.QuebradeLinha = ";";
      provedor = p.get();
      return p;
    };
    nfse.CriarProvedor();
    danfse.SetVozuNFSe(&nfse);
    danfse.SetPathPDF(pasta.DirWithSlash());
    danfse.SetMostraPreview(false);
    danfse.Spooler = spooler;
    PreencherNota(nfse.NotasFiscais().New().NFSe());
  }
  TNFSe& Nota(int i = 0) { return nfse.NotasFiscais().Items(i).NFSe(); }
  TNFSe& NovaNota(const std::string& ANumero) {
    TNFSe& n = nfse.NotasFiscais().New().NFSe();
    PreencherNota(n, ANumero);
    return n;
  }
  // Changes the configured provider only; the factory above ignores which one it is asked for and
  // builds the test provider.
  void UsarProvedor(TnfseProvedor AProvedor) { nfse.Configuracoes().Geral().SetProvedor(AProvedor); }
  std::string Pdf(const TNFSe* ANota = nullptr) {
    std::stringstream s;
    danfse.ImprimirDANFSePDF(s, ANota);
    return s.str();
  }

  // Members are destroyed in reverse order, so the folder outlasts the report that writes into it,
  // and the report goes before the component whose address it holds.
  vero::testsupport::TToolSandbox pasta{"danfse-pdf"};
  // Shared with the report, so a test can still read the recorded jobs here.
  std::shared_ptr<TSpoolerDeTeste> spooler = std::make_shared<TSpoolerDeTeste>();
  TVozuNFSeX nfse;
  TVozuNFSeXDANFSeRL danfse;
  vero::documents::nfse::testes::TProvedorFalso* provedor = nullptr;
};

}  // namespace vero::documents::nfse::danfse::testes
