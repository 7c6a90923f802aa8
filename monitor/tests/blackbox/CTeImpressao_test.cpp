// The CTE print commands reach the scheduler's queue: a published CT-e's
// DACTE, as many copies as asked for, on a private scheduler whose queue
// writes what it gets to a file.

#include <regex>
#include <string>

#include "Monitor.h"
#include "testsupport/CupsdPrivado.h"
#include "testsupport/Processo.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

// Runs the monitor against a private cupsd and checks what a print command delivers. The job goes
// from the TCP command to the queue, then over a local socket to socat, which appends the bytes to
// a file the test polls. Listener, queue and CUPS_SERVER are set up before the monitor starts.
const std::string kCTe = std::string(VERO_TESTDATA_DIR) +
                         "/dfe-samples/akretion+nfelib/nfelib/cte/samples/v4_0/51160624686092000173570010000000031000000020-cte.XML";

class CTeImpressao : public CaixaPreta {
 protected:
  vero::testsupport::TToolSandbox box{"vero-bb-cte-impressao"};
};

TEST_F(CTeImpressao, CopiesOfTheDACTeReachTheQueue) {
  if (!vero::testsupport::PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  vero::testsupport::TCupsdPrivado cupsd(box);
  const int porta = PortaLivre();
  vero::testsupport::TProcesso sink({"socat", "-u", "TCP-LISTEN:" + std::to_string(porta) + ",bind=127.0.0.1,reuseaddr,fork",
                                     "OPEN:" + box.Path("balcao.out") + ",creat,append"});
  // The probe itself uses up one connection; socat's fork keeps the port listening for the print
  // data.
  ASSERT_TRUE(Esperar([&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(porta)).exitCode == 0; }));
  cupsd.Fila("Balcao", porta, true);
  Programa().Ambiente("CUPS_SERVER", cupsd.Socket);
  const int tcp = IniTCP("[DANFE]\r\nPathPDF=" + Home() + "pdf\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(tcp);
  ASSERT_TRUE(c && c->Resposta());

  c->Comando("CTE.ImprimirDACTe(" + kCTe + ",Balcao,2)");
  EXPECT_EQ(c->Resposta().value_or(""), "OK: DACTe Impresso com sucesso\x03");
  std::vector<std::string> pdfs;
  // The result is not checked here: on a timeout pdfs keeps the last split, and the size assertion
  // below reports it.
  Esperar([&] {
    const std::string tudo = box.Read("balcao.out");
    pdfs.clear();
    // Both copies land in one file, so each piece runs from one %PDF- header to the next, the last
    // to the end.
    for (size_t p = tudo.find("%PDF-"); p != std::string::npos;) {
      const size_t q = tudo.find("%PDF-", p + 1);
      pdfs.push_back(tudo.substr(p, q == std::string::npos ? std::string::npos : q - p));
      p = q;
    }
    // The second header can arrive before its body, so the trailing %%EOF is awaited too.
    return pdfs.size() >= 2 && tudo.ends_with("%%EOF\n");
  });
  ASSERT_EQ(pdfs.size(), 2u) << box.Run(cupsd.Cliente("lpstat -W all -o")).output;
  EXPECT_EQ(pdfs[0], pdfs[1]);
  box.Write("impresso.pdf", pdfs[0]);
  EXPECT_EQ(box.Run("qpdf --check impresso.pdf").exitCode, 0);
  const std::string texto = box.Run("pdftotext impresso.pdf -").output;
  EXPECT_NE(texto.find("DACTE"), std::string::npos) << texto;
  // The 44-digit key from the sample's file name, printed in groups of four.
  EXPECT_NE(texto.find("5116 0624 6860 9200 0173 5700 1000 0000 0310 0000 0020"), std::string::npos) << texto;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
