// Files in which the city's reader finds no note, given to the NFSE print,
// PDF and mail commands over TCP: each is refused naming the file and what
// it holds, and no PDF is written. A query answer that holds its notes in
// a list below its root prints every note of it, as the query loads them.

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

const std::string kNota = std::string(VERO_TESTDATA_DIR) + "/nfse-abrasf2/CompNfse-normal.xml";

// The repository's ABRASF note without its declaration and namespace, to
// be placed in a list; AOutra gives it the number 346 instead of 345.
std::string CompNfse(bool AOutra) {
  std::string x = LerArquivo(kNota);
  x = x.substr(x.find("?>") + 2);
  const std::string ns = " xmlns=\"http://www.abrasf.org.br/nfse.xsd\"";
  x.erase(x.find(ns), ns.size());
  if (AOutra) {
    x.replace(x.find("<Numero>345</Numero>"), 20, "<Numero>346</Numero>");
    x.replace(x.find("NFSe345"), 7, "NFSe346");
  }
  return x;
}

class NFSeArquivoSemNota : public CaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar(const std::string& provedor, const std::string& versao) {
    GravarArquivo(Home() + "servicos.ini", "[" + provedor + "]\r\nVersao=" + versao +
                                               "\r\n[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=" + provedor +
                                               "\r\nVersao=" + versao + "\r\n");
    const int porta = IniTCP("[VozuNFeMonitor]\r\nArquivoWebServicesNFSe=" + Home() + "servicos.ini\r\n[DANFE]\r\n"
                             "PathPDF=" + Home() + "pdf\r\n[WebService]\r\nUF=PR\r\nAmbiente=2\r\n[NFSe]\r\n"
                             "CodigoMunicipio=3000001\r\n");
    return IniciarConectado(porta);
  }
  std::string Arquivo(const std::string& nome, const std::string& texto) {
    GravarArquivo(Home() + nome, texto);
    return Home() + nome;
  }
  std::vector<std::string> Pdfs() {
    std::vector<std::string> r;
    if (std::filesystem::exists(Home() + "pdf"))
      for (const auto& f : std::filesystem::recursive_directory_iterator(Home() + "pdf"))
        if (f.is_regular_file()) r.push_back(f.path().string());
    return r;
  }
  // What pdftotext reads of a PDF, or "" when qpdf finds it damaged.
  std::string Texto(const std::string& pdf) {
    box.Write("julgado.pdf", LerArquivo(pdf));
    if (box.Run("qpdf --check julgado.pdf").exitCode != 0) return {};
    return box.Run("pdftotext julgado.pdf -").output;
  }
  // The three commands that draw a note, given the file.
  static std::vector<std::string> Comandos(const std::string& arquivo) {
    return {"NFSE.ImprimirPDFNFSe(" + arquivo + ")", "NFSE.ImprimirNFSe(" + arquivo + ")",
            "NFSE.EnviarEmailNFSe(cliente@vero.test," + arquivo + ",1)"};
  }

  vero::testsupport::TToolSandbox box{"vero-bb-nfse-sem-nota"};
};

constexpr const char* kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr const char* kAbrasf = " xmlns=\"http://www.abrasf.org.br/nfse.xsd\"";

// An ABRASF 1.00 city (Ginfes): the answers its server gives that hold no
// note, an RPS of the 2.0x layout and another city's note.
TEST_F(NFSeArquivoSemNota, WhatHoldsNoNoteIsRefusedByEveryCommandAndNoPdfIsWritten) {
  const std::string d = kDeclaracao, ns = kAbrasf;
  const struct {
    std::string arquivo, contem;
  } casos[] = {
      {Arquivo("erro.xml", d + "<EnviarLoteRpsResposta" + ns + "><ListaMensagemRetorno><MensagemRetorno><Codigo>E160"
                               "</Codigo><Mensagem>Arquivo em desacordo com o XML Schema.</Mensagem></MensagemRetorno>"
                               "</ListaMensagemRetorno></EnviarLoteRpsResposta>"),
       "EnviarLoteRpsResposta (ListaMensagemRetorno)"},
      {Arquivo("recibo.xml", d + "<EnviarLoteRpsResposta" + ns + "><NumeroLote>12</NumeroLote><DataRecebimento>"
                                 "2024-05-06T10:20:30</DataRecebimento><Protocolo>2024000123456</Protocolo>"
                                 "</EnviarLoteRpsResposta>"),
       "EnviarLoteRpsResposta (NumeroLote, DataRecebimento, Protocolo)"},
      {Arquivo("cancelamento.xml",
               d + "<CancelarNfseResposta" + ns + "><Cancelamento><Confirmacao><Pedido><InfPedidoCancelamento Id=\"C1\">"
                   "<IdentificacaoNfse><Numero>345</Numero><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345"
                   "</InscricaoMunicipal><CodigoMunicipio>3000001</CodigoMunicipio></IdentificacaoNfse>"
                   "<CodigoCancelamento>1</CodigoCancelamento></InfPedidoCancelamento></Pedido><DataHora>"
                   "2024-05-07T09:00:00</DataHora></Confirmacao></Cancelamento></CancelarNfseResposta>"),
       "CancelarNfseResposta (Cancelamento)"},
      {Arquivo("rps-v2.xml",
               d + "<EnviarLoteRpsSincronoEnvio" + ns + "><LoteRps versao=\"2.02\"><NumeroLote>7</NumeroLote>"
                   "<QuantidadeRps>1</QuantidadeRps><ListaRps><Rps><InfDeclaracaoPrestacaoServico Id=\"D7\"><Rps>"
                   "<IdentificacaoRps><Numero>7</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps>"
                   "<DataEmissao>2024-05-06</DataEmissao><Status>1</Status></Rps><Competencia>2024-05-06"
                   "</Competencia></InfDeclaracaoPrestacaoServico></Rps></ListaRps></LoteRps>"
                   "</EnviarLoteRpsSincronoEnvio>"),
       "EnviarLoteRpsSincronoEnvio (LoteRps)"},
      {Arquivo("sao-paulo.xml", LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/isssaopaulo-nfse.xml")),
       "NFe (Assinatura, ChaveNFe, DataEmissaoNFe, NumeroLote, ...)"},
  };
  auto c = Iniciar("Ginfes", "3.00");
  ASSERT_TRUE(c);
  for (const auto& caso : casos)
    for (const std::string& comando : Comandos(caso.arquivo))
      EXPECT_EQ(Pedir(*c, comando), "ERRO: O arquivo " + caso.arquivo + " não contém NFS-e nem RPS que o provedor "
                                    "Ginfes leia: contém " + caso.contem + ", nenhuma nota.\x03")
          << comando;
  EXPECT_TRUE(Pdfs().empty());

  // XML text is named as such.
  EXPECT_EQ(Pedir(*c, "NFSE.ImprimirPDFNFSe(<Resposta><Erro><Codigo>1</Codigo></Erro></Resposta>)"),
            "ERRO: O XML informado não contém NFS-e nem RPS que o provedor Ginfes leia: contém Resposta (Erro), "
            "nenhuma nota.\x03");
  EXPECT_TRUE(Pdfs().empty());

  // The note itself still prints, with its number.
  const std::string r = Pedir(*c, "NFSE.ImprimirPDFNFSe(" + kNota + ")");
  ASSERT_TRUE(r.starts_with("OK: ") && r.ends_with("-nfse.pdf\x03")) << r;
  EXPECT_NE(Texto(r.substr(4, r.size() - 5)).find("00000000345"), std::string::npos);
  EXPECT_EQ(Pdfs().size(), 1u);
}

// A batch query's answer holds its notes in ListaNfse. The 1.00 reader
// finds none at the root, the 2.0x one only the first: both print each
// note of the list, one PDF each.
class NFSeRespostaDeConsulta : public NFSeArquivoSemNota {
 protected:
  void NotasDaLista(const std::string& provedor, const std::string& versao) {
    const std::string consulta =
        Arquivo("consulta.xml", std::string(kDeclaracao) + "<ConsultarLoteRpsResposta" + kAbrasf +
                                    "><Situacao>4</Situacao><ListaNfse>" + CompNfse(false) + CompNfse(true) +
                                    "</ListaNfse></ConsultarLoteRpsResposta>");
    auto c = Iniciar(provedor, versao);
    ASSERT_TRUE(c);
    const std::string r = Pedir(*c, "NFSE.ImprimirPDFNFSe(" + consulta + ")");
    EXPECT_TRUE(r.starts_with("OK: ") && r.ends_with("-nfse.pdf\x03")) << r;
    std::vector<std::string> numeros;
    for (const std::string& pdf : Pdfs()) {
      const std::string texto = Texto(pdf);
      for (const char* n : {"00000000345", "00000000346"})
        if (texto.find(n) != std::string::npos) numeros.push_back(n);
      EXPECT_NE(texto.find("06/05/2024 10:20:30"), std::string::npos) << pdf;
    }
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(numeros, (std::vector<std::string>{"00000000345", "00000000346"}));
  }
};

TEST_F(NFSeRespostaDeConsulta, TheOldLayoutsReaderFindsTheNotesInTheList) { NotasDaLista("Ginfes", "3.00"); }

TEST_F(NFSeRespostaDeConsulta, TheNewLayoutsReaderPrintsMoreThanTheFirst) { NotasDaLista("WebISS", "2.02"); }

// A real note of each of these layouts is a note: its city's reader finds
// its number and emission date, and its DANFSe prints with them, not the
// blank note's date.
using TNotaDoLeiaute = std::tuple<const char*, const char*, const char*, const char*>;
class NFSeNotaDoLeiaute : public NFSeArquivoSemNota, public ::testing::WithParamInterface<TNotaDoLeiaute> {};

TEST_P(NFSeNotaDoLeiaute, ItsSampleNotePrintsWithItsNumber) {
  const auto& [provedor, versao, arquivo, numero] = GetParam();
  auto c = Iniciar(provedor, versao);
  ASSERT_TRUE(c);
  const std::string r =
      Pedir(*c, "NFSE.ImprimirPDFNFSe(" + std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/" + arquivo + ")");
  ASSERT_TRUE(r.starts_with("OK: ") && r.ends_with("-nfse.pdf\x03")) << r;
  const std::string texto = Texto(r.substr(4, r.size() - 5));
  EXPECT_NE(texto.find(numero), std::string::npos) << texto;
  EXPECT_EQ(texto.find("30/12/1899"), std::string::npos) << texto;
}

INSTANTIATE_TEST_SUITE_P(Leiautes, NFSeNotaDoLeiaute,
                         ::testing::Values(std::tuple{"ISSSaoPaulo", "1.00", "isssaopaulo-nfse.xml", "881"},
                                           std::tuple{"ISSDSF", "1.00", "issdsf-nfse.xml", "3021"},
                                           std::tuple{"Conam", "1.00", "conam-nfse.xml", "5501"},
                                           std::tuple{"Centi", "2.02", "centi-nfse.xml", "42"},
                                           std::tuple{"ISSCambe", "1.00", "isscambe-nfse.xml", "1207"},
                                           std::tuple{"ISSLencois", "1.00", "isslencois-nfse.xml", "842"}));

}  // namespace
}  // namespace vero::monitor::caixapreta
