// LerRetorno on return files: the answer record in the three formats, the
// "Retorno.ini" beside the file, the summary sent to the spooler, and the
// file-driving messages.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "BoletoTeste.h"
#include "devices/transport/Spooler.h"
#include "foundation/runtime/DateTime.h"

namespace vero::monitor::boleto::teste {
namespace {

namespace fs = std::filesystem;

const std::string kCnab = std::string(VERO_TESTDATA_DIR) + "/cnab/";

// A blank record of the width with texts at 1-based positions.
struct Registro {
  std::string texto;
  explicit Registro(size_t largura) : texto(largura, ' ') {}
  // Overwrites in place, so the record keeps its width as long as the value ends inside it: Em(77,
  // "237") replaces indexes 76 to 78. A value running past the end would lengthen the record, and
  // a start beyond the end makes replace throw. Returning the record lets calls be chained; a
  // later call wins where two fields overlap.
  Registro& Em(size_t posicao, const std::string& valor) {
    texto.replace(posicao - 1, valor.size(), valor);
    return *this;
  }
};

// A spooler that keeps the documents it is given.
class SpoolerTeste : public vero::devices::ISpooler {
 public:
  bool Disponivel() override { return true; }
  std::vector<std::string> Impressoras() override { return {"Fila"}; }
  int ImpressoraPadrao() override { return 0; }
  // Reports every byte as accepted but keeps nothing, so a document sent this way does not appear
  // in trabalhos.
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string& d) override { return d.size(); }
  int ImprimirDocumento(const std::string& impressora, const std::string&, const std::string& dados,
                        const std::string& formato, const TOpcoes&) override {
    // The job number is the count after the insertion, so the first document gets 1.
    trabalhos.push_back({impressora, dados, formato});
    return static_cast<int>(trabalhos.size());
  }
  struct Trabalho {
    std::string impressora, dados, formato;
  };
  std::vector<Trabalho> trabalhos;
};

class ComandosRetorno : public ComandosBoleto {
 protected:
  // The file into a folder of its own, as a client drops it.
  std::string Copiar(const std::string& relativo, const std::string& nome) {
    // Returns the folder and not the file, because the command takes the folder and the name as
    // separate arguments. An existing file of that name is replaced.
    fs::create_directories(caixa.Path("retorno"));
    fs::copy_file(kCnab + relativo, caixa.Path("retorno/" + nome), fs::copy_options::overwrite_existing);
    return caixa.Path("retorno");
  }
  // Joins the records with CR LF after each one, the last included, so a 400-character record
  // takes 402 bytes in the file.
  std::string Gravar(const std::vector<Registro>& registros, const std::string& nome) {
    fs::create_directories(caixa.Path("retorno"));
    std::string texto;
    for (const Registro& r : registros) texto += r.texto + "\r\n";
    caixa.Write("retorno/" + nome, texto);
    return caixa.Path("retorno");
  }
  // The first flag asks for the printed summary, the second for the title data in the answer. They
  // are independent, and the tests use each one alone.
  std::string LerRetorno(const std::string& pasta, const std::string& nome, bool relatorio, bool dados) {
    return Executar("BOLETO.LerRetorno(" + pasta + "," + nome + "," + (relatorio ? "1" : "0") + "," +
                    (dados ? "1" : "0") + ")");
  }
  // One paid title with two rejection codes, of our own bank 237.
  std::string UmTitulo() {
    Registro header(400);
    header.Em(1, "02RETORNO01COBRANCA").Em(27, "00000000000000445566").Em(47, "CEDENTE MONITOR").Em(77, "237");
    // Dates are ddmmyy, so 150324 is read as 15/03/2024. The file number 00042 loses its zeros and
    // is answered as 42.
    header.Em(95, "150324").Em(109, "00042");
    Registro detalhe(400);
    // Portfolio, branch, account and digit where the default layout reads
    // them; the account runs into the start of the assignor's own number.
    detalhe.Em(1, "102").Em(4, "11222333000181").Em(22, "009").Em(26, "1234").Em(30, "0000006789").Em(40, "0");
    // The assignor's own number is read from position 38, where the account's last digits 8 and 9
    // and the account digit 0 already stand. That is why the expected SeuNumero is 890SEU-1.
    detalhe.Em(41, "SEU-1").Em(71, "0000000077").Em(109, "03");
    detalhe.Em(111, "010424").Em(117, "NF-881").Em(147, "050424").Em(153, "0000000012345").Em(166, "237");
    // Amounts are whole cents padded with zeros: 0000000000250 becomes 2,5, 0000000012000 becomes
    // 120 and 0000000000110 becomes 1,1. The document value 0000000012345 above becomes 123,45 by
    // the same rule.
    detalhe.Em(176, "0000000000250").Em(254, "0000000012000").Em(267, "0000000000110").Em(296, "080424");
    // Rejection codes stand in pairs of digits: 03 and 12 are kept, and the 00 pairs after them
    // produce no section.
    detalhe.Em(319, "0312000000");
    Registro trailer(400);
    trailer.Em(1, "9");
    return Gravar({header, detalhe, trailer}, "CB150324.RET");
  }
  void SetUp() override {
    ComandosBoleto::SetUp();
    // Lets the file supply the assignor, so a return file is not refused for naming a bank other
    // than the configured one. The last test switches it off to see that refusal.
    boleto.LeCedenteRetorno = true;
  }
};

// Every key of the record, each value as the title read it from its field.
TEST_F(ComandosRetorno, RegistroINIInteiro) {
  const std::string pasta = UmTitulo();
  // The processing date is the day of the run, the one expected value that comes from the clock
  // and not from the file.
  const std::string hoje = vero::rtl::FormatDateTime("dd/mm/yyyy", vero::rtl::Now());
  // The whole answer is pinned, including the empty keys. Keys within a section are in byte order,
  // with capitals before small letters, so CNPJCPF precedes CodTransmissao. Amounts use a decimal
  // comma without trailing zeros, and text fields keep the blanks that pad them. Each rejection
  // code gets its own section, numbered from 0, but both sections repeat the full list 03|12.
  const std::string esperado =
      "OK: \r\n"
      "[BANCO]\r\nCIP=\r\nDataArquivo=15/03/2024\r\nDensidadeGravacao=\r\nIndiceVozu=1\r\nKeySoftwareHouse=\r\n"
      "NomeArqRetorno=CB150324.RET\r\nNumero=237\r\nNumeroArquivo=42\r\nNumeroCorrespondente=0\r\nVersaoArquivo=0\r\n"
      "VersaoLote=0\r\n\r\n"
      "[CEDENTE]\r\nCNPJCPF=11.222.333/0001-81\r\nCodTransmissao=\r\nCodigoCedente=00000000000000445566\r\n"
      "Convenio=\r\nModalidade=\r\nNome=CEDENTE MONITOR\r\n\r\n"
      "[CONTA]\r\nAgencia=1234\r\nConta=0000006789\r\nDigitoAgencia=0\r\nDigitoConta=0\r\n"
      "DigitoVerificadorAgenciaConta=\r\n\r\n"
      "[TITULO1]\r\nCarteira=9\r\nCodTipoOcorrencia=toRemessaRegistrar\r\nDataBaixa=\r\nDataCredito=08/04/2024\r\n"
      "DataDocumento=\r\nDataMoraJuros=\r\nDataMovimento=\r\nDataOcorrencia=01/04/2024\r\nDataProcessamento=" + hoje +
      "\r\nDataRegistro=\r\nDescricaoTipoOcorrencia=\r\nEMV=\r\nEstadoTituloCobranca=\r\nHoraBaixa=\r\n"
      "LiquidadoBanco=237\r\nNossoNumero=0000000077\r\nNossoNumeroCorrespondente=\r\nNumeroDocumento=NF-881    \r\n"
      "Sacado_CNPJCPF=\r\nSacado_Nome=\r\nSeuNumero=890SEU-1                 \r\nTxID=\r\nURL=\r\n"
      "ValorAbatimento=0\r\nValorDesconto=0\r\nValorDespesaCobranca=2,5\r\nValorDocumento=123,45\r\nValorIOF=0\r\n"
      "ValorMoraJuros=1,1\r\nValorOutrasDespesas=0\r\nValorOutrosCreditos=0\r\nValorPago=120\r\nValorRecebido=120\r\n"
      "Vencimento=05/04/2024\r\n\r\n"
      "[MotivoRejeicao1-0]\r\nMotivoRejeicao=\r\nMotivoRejeicaoComando=03|12\r\n\r\n"
      "[MotivoRejeicao1-1]\r\nMotivoRejeicao=\r\nMotivoRejeicaoComando=03|12\r\n";
  EXPECT_EQ(LerRetorno(pasta, "CB150324.RET", false, true), esperado);
  // The return INI beside it, with the title.
  const std::string retornoIni = caixa.Read("retorno/Retorno.ini");
  // Here the document number is compared without the padding blanks that the answer above keeps.
  EXPECT_EQ(ValorIni(retornoIni, "Titulo1", "NumeroDocumento"), "NF-881");
  EXPECT_EQ(ValorIni(retornoIni, "BANCO", "Numero"), "237");
  // Without return data the answer is empty.
  EXPECT_EQ(LerRetorno(pasta, "CB150324.RET", false, false), "OK: ");
}

// One title record per detail record of the file, in XML and JSON.
TEST_F(ComandosRetorno, RegistroXMLEJSONDeUmArquivoDoIndice) {
  const std::string pasta =
      Copiar("andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cb030400-bradesco.ret", "CB030400.RET");
  // TipoResposta chooses the answer's format: 1 gives XML and 2, further down, gives JSON. It is
  // read at each command, so changing it between two calls is enough.
  config->VeroRevaruz.TipoResposta = 1;
  const std::string xml = LerRetorno(pasta, "CB030400.RET", false, true);
  ASSERT_TRUE(xml.starts_with("OK: \r\n<")) << xml;
  // The prefix "OK: " and its CR LF take six characters; what follows must be a complete document
  // by itself.
  caixa.Write("r.xml", xml.substr(6));
  EXPECT_EQ(caixa.Run("xmllint --noout r.xml").exitCode, 0) << xml;
  // The file has seven titles. The expression also asks for an eighth, so that one title too many
  // would change the count.
  EXPECT_EQ(caixa.Must("xmllint --xpath 'count(//TITULO1|//TITULO2|//TITULO3|//TITULO4|//TITULO5|//TITULO6|"
                       "//TITULO7|//TITULO8)' r.xml"),
            "7\n");
  EXPECT_EQ(caixa.Must("xmllint --xpath 'string(//CEDENTE/Nome)' r.xml"), "COOPERATIVA DE SERVICOS TECNIC\n");
  config->VeroRevaruz.TipoResposta = 2;
  const std::string json = LerRetorno(pasta, "CB030400.RET", false, true);
  ASSERT_TRUE(json.starts_with("OK: \r\n{")) << json;
  const auto j = nlohmann::json::parse(json.substr(6));
  ASSERT_TRUE(j.contains("Retorno")) << json;
  // The bank is compared with a number and not a text: in JSON the numeric fields lose their
  // quotes.
  EXPECT_EQ(j["Retorno"]["BANCO"]["Numero"], 237) << json;
  int titulos = 0;
  // Counts keys by their prefix, so BANCO, CEDENTE and CONTA at the same level are left out.
  for (const auto& [chave, valor] : j["Retorno"].items()) titulos += chave.starts_with("TITULO") ? 1 : 0;
  EXPECT_EQ(titulos, 7) << json;
  EXPECT_EQ(j["Retorno"]["TITULO2"]["ValorRecebido"], 5) << json;
}

// A header and a trailer with no detail between them are a valid file. The answer still has its
// three fixed sections and simply lists no title.
TEST_F(ComandosRetorno, ArquivoSemTitulosMantemCedenteBancoEConta) {
  Registro header(400);
  header.Em(1, "02RETORNO01COBRANCA").Em(27, "00000000000000445566").Em(47, "CEDENTE MONITOR").Em(77, "237");
  Registro trailer(400);
  trailer.Em(1, "9");
  const std::string pasta = Gravar({header, trailer}, "VAZIO.RET");
  const std::string r = LerRetorno(pasta, "VAZIO.RET", false, true);
  EXPECT_NE(r.find("[BANCO]\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("[CEDENTE]\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("[CONTA]\r\n"), std::string::npos) << r;
  EXPECT_EQ(r.find("[TITULO"), std::string::npos) << r;
}

TEST_F(ComandosRetorno, ResumoVaiParaAImpressora) {
  // The test keeps its own shared pointer so that it can inspect the jobs after the command has
  // returned.
  auto spooler = std::make_shared<SpoolerTeste>();
  objeto->Spooler = spooler;
  // With the preview off, the summary goes to the spooler as a document.
  config->BOLETO.MostraPreviewRelRetorno = false;
  const std::string pasta = UmTitulo();
  // Only the summary is requested, so the answer itself stays empty.
  EXPECT_EQ(LerRetorno(pasta, "CB150324.RET", true, false), "OK: ");
  ASSERT_EQ(spooler->trabalhos.size(), 1u);
  EXPECT_EQ(spooler->trabalhos[0].formato, "application/pdf");
  caixa.Write("resumo.pdf", spooler->trabalhos[0].dados);
  const std::string texto = caixa.Must("pdftotext -layout resumo.pdf -");
  // The printed summary formats amounts differently from the answer record: the same payment is R$
  // 120,00 here and 120 there.
  for (const char* trecho : {"Resumo: Retorno da Remessa", "CB150324.RET", "CEDENTE MONITOR", "NF-881", "R$ 123,45",
                             "R$ 120,00", "08/04/2024"})
    EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
}

TEST_F(ComandosRetorno, MensagensDoArquivo) {
  const std::string pasta = Copiar("andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cb030400-bradesco.ret", "B.RET");
  EXPECT_EQ(LerRetorno(pasta, "", false, false), "ERRO: NomeArqRetorno deve ser informado.");
  EXPECT_EQ(LerRetorno(pasta, "FALTA.RET", false, false),
            "ERRO: Arquivo não encontrado:\r\n" + pasta + "/FALTA.RET");
  // A client names a device or a file too big: nothing is read.
  const std::string dispositivo = LerRetorno("/dev", "zero", false, false);
  EXPECT_TRUE(dispositivo.starts_with("ERRO: ")) << dispositivo;
  EXPECT_NE(dispositivo.find("/dev/zero"), std::string::npos) << dispositivo;
  // The limit is in bytes, and a single 400-character record already exceeds 100.
  config->VeroRevaruz.TamanhoMaximoArquivo = 100;
  const std::string grande = LerRetorno(pasta, "B.RET", false, false);
  EXPECT_TRUE(grande.starts_with("ERRO: ")) << grande;
  // None of the refused calls above may leave a title in the list.
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
  // A path given as INI source is refused in the same way; /dev/zero has no end, so reading it
  // through would never finish.
  const std::string ini = Executar("BOLETO.ConfigurarDados(/dev/zero)");
  EXPECT_TRUE(ini.starts_with("ERRO: ")) << ini;
  // Zero lifts the limit of 100, so the next file gets as far as the bank check.
  config->VeroRevaruz.TamanhoMaximoArquivo = 0;
  // Another bank's file is refused unless the assignor is read from it.
  boleto.LeCedenteRetorno = false;
  Copiar("andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cnab400-itau.ret", "I.RET");
  EXPECT_EQ(LerRetorno(pasta, "I.RET", false, false), "ERRO: Arquivo de retorno de banco diferente do Cedente");
}

}  // namespace
}  // namespace vero::monitor::boleto::teste
