// The SOAP side of the NFS-e clients beside fast-xml-parser, in the same
// run: 10,000 envelopes built and the result of 10,000 batch replies
// extracted (body, fault check, element path), against the npm parser
// parsing the same replies. The node side times its own loop (start-up and
// module loading left out) and reports it as the iteration's time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceBase.h"
#include "ReferenciaNode.h"

namespace {

using namespace vero::documents::nfse;
namespace fs = std::filesystem;

// The same count sizes the replies and the batch messages, so index i pairs message i with reply i
// in the timed loop. It is also the number of items reported per iteration.
constexpr int kRespostas = 10000;
// From the root of the body's content, as providers name it.
const std::vector<std::string> kCaminho = {"outputXML", "EnviarLoteRpsResposta"};

// Pads on the left with zeros up to largura characters and never cuts: Numero(7, 3) gives "007",
// Numero(1234, 3) stays "1234".
std::string Numero(int i, int largura) {
  std::string s = std::to_string(i);
  while (static_cast<int>(s.size()) < largura) s.insert(s.begin(), '0');
  return s;
}

// A batch reply of an ABRASF-style service; every fourth one refuses the
// batch with two messages.
std::string Resposta(int i) {
  std::string conteudo = "<NumeroLote>" + std::to_string(i + 1) + "</NumeroLote>";
  if (i % 4 == 3) {
    // The remainder keeps the code at three digits: both note 3 and note 303 give "E003".
    conteudo += "<ListaMensagemRetorno><MensagemRetorno><Codigo>E" + Numero(i % 300, 3) +
                "</Codigo><Mensagem>Inscrição Municipal do prestador não encontrada na base de dados.</Mensagem>"
                "<Correcao>Informe a inscrição correta do prestador.</Correcao></MensagemRetorno><MensagemRetorno>"
                "<Codigo>E160</Codigo><Mensagem>Serviço " + std::to_string(i) +
                " não permitido para o município.</Mensagem><Correcao>Verifique o item da lista.</Correcao>"
                "</MensagemRetorno></ListaMensagemRetorno>";
  } else {
    // The remainder by 28 keeps the day between 01 and 28, which December has. The protocol's
    // product peaks at 9999 * 7919 + 1 = 79,182,082, well inside an int, and is then padded to 20
    // digits.
    conteudo += "<DataRecebimento>2026-12-" + Numero(1 + i % 28, 2) + "T10:" + Numero(i % 60, 2) +
                ":00</DataRecebimento><Protocolo>" + Numero(i * 7919 + 1, 20) + "</Protocolo>";
  }
  // The reply holds no line break, which matters because the Node case writes one reply per line.
  // Below the body's content element come outputXML and EnviarLoteRpsResposta, the two steps of
  // kCaminho.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
         "envelope/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/"
         "XMLSchema\"><soap:Body><RecepcionarLoteRpsResponse xmlns=\"http://nfse.abrasf.org.br\"><outputXML>"
         "<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">" +
         conteudo + "</EnviarLoteRpsResposta></outputXML></RecepcionarLoteRpsResponse></soap:Body></soap:Envelope>";
}

// The batch message a provider would wrap: one RPS.
std::string Mensagem(int i) {
  // The header travels as text inside a CDATA section, the data as nested elements. Only the batch
  // Id, the batch number and the RPS number change with i.
  return "<RecepcionarLoteRpsRequest xmlns=\"http://nfse.abrasf.org.br\"><nfseCabecMsg><![CDATA[<cabecalho "
         "versao=\"2.04\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2.04</versaoDados></cabecalho>]]>"
         "</nfseCabecMsg><nfseDadosMsg><EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><LoteRps "
         "Id=\"L" + std::to_string(i) + "\" versao=\"2.04\"><NumeroLote>" + std::to_string(i + 1) +
         "</NumeroLote><Prestador><CpfCnpj><Cnpj>06157250000116</Cnpj></CpfCnpj><InscricaoMunicipal>123456"
         "</InscricaoMunicipal></Prestador><QuantidadeRps>1</QuantidadeRps><ListaRps><Rps><InfDeclaracaoPrestacaoServico>"
         "<Rps><IdentificacaoRps><Numero>" + std::to_string(i + 1) + "</Numero><Serie>A</Serie><Tipo>1</Tipo>"
         "</IdentificacaoRps><DataEmissao>2026-12-28</DataEmissao><Status>1</Status></Rps><Competencia>2026-12-28"
         "</Competencia><Servico><Valores><ValorServicos>1500.00</ValorServicos><Aliquota>2.00</Aliquota></Valores>"
         "<IssRetido>2</IssRetido><ItemListaServico>01.07</ItemListaServico><Discriminacao>Suporte técnico em "
         "informática</Discriminacao><CodigoMunicipio>3550308</CodigoMunicipio><ExigibilidadeISS>1</ExigibilidadeISS>"
         "</Servico></InfDeclaracaoPrestacaoServico></Rps></ListaRps></LoteRps></EnviarLoteRpsEnvio></nfseDadosMsg>"
         "</RecepcionarLoteRpsRequest>";
}

const std::vector<std::string>& Respostas() {
  // A local static, filled on the first call and shared by both cases. Each of them calls it
  // outside its timed part, so building the texts does not count.
  static const std::vector<std::string> lista = [] {
    std::vector<std::string> r;
    r.reserve(kRespostas);
    for (int i = 0; i < kRespostas; ++i) r.push_back(Resposta(i));
    return r;
  }();
  return lista;
}

// Times one pass over all the messages and replies by its own clock. Texts, client object and
// namespaces are prepared beforehand, so an iteration holds only the envelope building and the
// extraction.
void BM_NFSe_EnvelopeSoapEExtracao(benchmark::State& state) {
  TVozuNFSeX nfse;
  TVozuNFSeXWebserviceSoap11 ws(&nfse, conv::TMetodo::tmRecepcionar, "https://127.0.0.1/nfse", "POST", "text/xml");
  const auto& respostas = Respostas();
  std::vector<std::string> mensagens;
  mensagens.reserve(kRespostas);
  for (int i = 0; i < kRespostas; ++i) mensagens.push_back(Mensagem(i));
  const std::vector<std::string> namespaces = {"xmlns:nfse=\"http://nfse.abrasf.org.br\""};

  // The path must reach the batch answer, or the case measures nothing.
  const std::string primeiro = ws.ExtrairRetorno(respostas[0], kCaminho);
  // Reply 0 is an accepted one (0 % 4 is not 3), so it must carry a protocol. Searching backwards
  // from position 0 tests the prefix only: the result has to start at the answer element itself,
  // not merely contain it.
  if (primeiro.rfind("<EnviarLoteRpsResposta", 0) != 0 || primeiro.find("<Protocolo>") == std::string::npos) {
    state.SkipWithError(("extraction missed the answer: " + primeiro).c_str());
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kRespostas; ++i) {
      std::string envelope = ws.DefinirEnvelopeSoap(mensagens[static_cast<size_t>(i)], "RecepcionarLoteRps", "",
                                                    namespaces);
      std::string resultado = ws.ExtrairRetorno(respostas[static_cast<size_t>(i)], kCaminho);
      // The sizes of both strings feed a sum that is handed to DoNotOptimize after the loop, which
      // keeps the compiler from dropping the work as unused.
      bytes += envelope.size() + resultado.size();
      benchmark::DoNotOptimize(resultado);
    }
    // The case is registered with UseManualTime, so each iteration has to report its own seconds
    // here.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * kRespostas);
}
BENCHMARK(BM_NFSe_EnvelopeSoapEExtracao)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NFSe_FastXmlParser(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  // Both the interpreter and the installed package are needed. Without either one the case is
  // skipped with a message and the rest of the run goes on.
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/fast-xml-parser")) {
    state.SkipWithError("fast-xml-parser not installed: run npm ci in bench/nfse");
    return;
  }
  // The process id in the name keeps two runs at the same time from writing over each other's
  // file.
  const fs::path arquivo = fs::temp_directory_path() / ("vero-bench-nfse-soap-" + std::to_string(::getpid()) + ".txt");
  {
    // The inner block closes the stream, and so flushes it, before the script is started on the
    // file.
    std::ofstream saida(arquivo, std::ios::binary);
    for (const std::string& r : Respostas()) saida << r << '\n';
  }
  const std::string cmd =
      std::string(VERO_NODE) + " '" + dir + "/bench_nfse_soap.js' '" + arquivo.string() + "' 3";
  vero::bench::MedirReferenciaNode(state, cmd);
  // With an error code the removal does not throw, so a file that cannot be deleted does not end
  // the run.
  std::error_code erro;
  fs::remove(arquivo, erro);
  state.SetItemsProcessed(state.iterations() * kRespostas);
}
// The iteration count is fixed at three; otherwise the library would pick it from the measured
// time.
BENCHMARK(BM_NFSe_FastXmlParser)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
