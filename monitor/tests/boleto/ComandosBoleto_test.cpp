// The BOLETO commands on the component: lists, title counts, the title
// look-ups and their messages, PDFs judged by pdftotext and qpdf, engines,
// output folders, tokens and the web-service commands.

#include <filesystem>
#include <sstream>
#include <string>

#include "BoletoTeste.h"
#include "boleto/core/ZovoVidadaVOClass.h"
#include "boleto/print/VidoZizaveFPDF.h"
#include "boleto/report/ZovoVidadaVOFortes.h"

namespace vero::monitor::boleto::teste {
namespace {

// The images of a "pdfimages -list" table.
int ContarImagens(const std::string& lista) {
  // Works on the first three columns of each row: page, number and type. The heading has "type" in
  // the third column and the dashed rule has a single word, so neither is counted, nor are masks,
  // whose type is not "image".
  int n = 0;
  std::istringstream linhas(lista);
  for (std::string l; std::getline(linhas, l);) {
    std::istringstream campos(l);
    std::string pagina, numero, tipo;
    if (campos >> pagina >> numero >> tipo && tipo == "image") ++n;
  }
  return n;
}

TEST_F(ComandosBoleto, Listas) {
  EXPECT_EQ(Executar("BOLETO.ListaCaractTitulo"),
            "OK: Simples|Vinculada|Caucionada|Descontada|Vendor|Direta|SimplesRapComReg|CaucionadaRapComReg|DiretaEspecial");
  const std::string bancos = Executar("BOLETO.ListaBancos");
  EXPECT_TRUE(bancos.starts_with("OK: BancoDoBrasil|BancoDoBrasilAPI|BancoDoBrasilWS|Santander|")) << bancos;
  EXPECT_TRUE(bancos.ends_with("|BancoVortx|BancoAsaas")) << bancos;
  // The bars stand between the names, so 64 of them mean 65 banks; adding a bank to the list
  // changes this number.
  EXPECT_EQ(std::count(bancos.begin(), bancos.end(), '|'), 64);
  const std::string ocorrencias = Executar("BOLETO.ListaOcorrencias");
  EXPECT_TRUE(ocorrencias.starts_with("OK: RemessaRegistrar|RemessaAcertarRateioCredito|")) << ocorrencias;
  EXPECT_TRUE(ocorrencias.ends_with("|TipoOcorrenciaNenhum")) << ocorrencias;
  // Taken from the enumeration's size, so this check follows a new occurrence type by itself: one
  // bar fewer than there are names.
  EXPECT_EQ(std::count(ocorrencias.begin(), ocorrencias.end(), '|'), vero::boleto::kQuantidadeTiposOcorrencia - 1);
  const std::string ex = Executar("BOLETO.ListaOcorrenciasEX");
  EXPECT_TRUE(ex.starts_with("OK: 0-RemessaRegistrar|1-RemessaAcertarRateioCredito|")) << ex;
  // The numbers are positions from 0, so the last one is the count less one.
  EXPECT_TRUE(ex.ends_with("|" + std::to_string(vero::boleto::kQuantidadeTiposOcorrencia - 1) + "-TipoOcorrenciaNenhum"));
}

TEST_F(ComandosBoleto, TitulosSomamAteLimparALista) {
  EXPECT_EQ(Executar("BOLETO.TotalTitulosLista"), "OK: 0");
  EXPECT_EQ(Executar("BOLETO.IncluirTitulos(" + Param(kIniCedente + IniTitulo("NF-1")) + ")"), "OK: ");
  // Both texts call their section Titulo1. The number only orders titles within one text; a second
  // call appends to the list instead of replacing the first title.
  EXPECT_EQ(Executar("BOLETO.IncluirTitulos(" + Param(IniTitulo("NF-2")) + ")"), "OK: ");
  EXPECT_EQ(Executar("BOLETO.TotalTitulosLista"), "OK: 2");
  EXPECT_EQ(Executar("BOLETO.LimparLista"), "OK: ");
  EXPECT_EQ(Executar("BOLETO.TotalTitulosLista"), "OK: 0");
  // The assignor went into the configuration file.
  const std::string ini = ArquivoConfig();
  EXPECT_EQ(ValorIni(ini, "BOLETO", "Nome"), "Cedente Monitor");
  // The key names differ between the two files: CodigoCedente of the input text is stored as
  // CodCedente.
  EXPECT_EQ(ValorIni(ini, "BOLETO", "CodCedente"), "445566");
  EXPECT_EQ(ValorIni(ini, "BOLETO", "Agencia"), "1234");
  EXPECT_EQ(ValorIni(ini, "BOLETO", "DigitoConta"), "0");
  EXPECT_EQ(ValorIni(ini, "BOLETO", "Pessoa"), "1");
}

TEST_F(ComandosBoleto, IniSemDadosRecusado) {
  // The text is well-formed INI but has no section the component knows, and that alone is enough
  // for the refusal.
  EXPECT_EQ(Executar("BOLETO.ConfigurarDados(" + Param("[Qualquer]\r\nChave=1\r\n") + ")"),
            "ERRO: Erro ao ler arquivo de entrada ou parâmetro incorreto.");
}

// The look-ups of one title: no titles, an index past the end (or before
// the start), and the printing commands' own wording.
TEST_F(ComandosBoleto, TituloPorIndice) {
  // The empty list is reported before the index is looked at, so even index 0 gets the message
  // about the list and not the one about the index.
  for (const char* metodo : {"MontarNossoNumero", "RetornaLinhaDigitavel", "RetornaCodigoBarras"})
    EXPECT_EQ(Executar(std::string("BOLETO.") + metodo + "(0)"), "ERRO: Nenhum título encontrado na Lista!");
  Executar("BOLETO.IncluirTitulos(" + Param(kIniCedente + IniTitulo("NF-1")) + ")");
  Executar("BOLETO.IncluirTitulos(" + Param(IniTitulo("NF-2")) + ")");
  Executar("BOLETO.IncluirTitulos(" + Param(IniTitulo("NF-3")) + ")");
  // Three titles make 0 to 2 the valid indices, so 3 is the first one past the end. The long
  // numbers sit at integer limits: 4294967296 is 2^32 and would turn into 0, the first title, if
  // cut to 32 bits; 2147483648 is one more than a signed 32-bit integer holds;
  // 18446744073709551616 is 2^64. The message must repeat the digits as they were typed.
  struct Caso {
    const char* comando;
    const char* resposta;
  } const casos[] = {
      {"BOLETO.MontarNossoNumero(5)", "ERRO: Título de Indice 5 não encontrado na Lista!"},
      {"BOLETO.RetornaCodigoBarras(3)", "ERRO: Título de Indice 3 não encontrado na Lista!"},
      {"BOLETO.RetornaLinhaDigitavel(-1)", "ERRO: Título de Indice -1 não encontrado na Lista!"},
      {"BOLETO.ImprimirBoleto(5)", "ERRO: Título de Indice 5 não identificado na Lista!"},
      {"BOLETO.GerarPDFBoleto(-1)", "ERRO: Título de Indice -1 não identificado na Lista!"},
      {"BOLETO.EnviarEmailBoleto(3)", "ERRO: Título de Indice 3 não identificado na Lista!"},
      {"BOLETO.EnviarEmailBoleto(-2)", "ERRO: Título de Indice -2 não identificado na Lista!"},
      // Digits no index holds: never the first title.
      {"BOLETO.MontarNossoNumero(99999999999999999999)",
       "ERRO: Título de Indice 99999999999999999999 não encontrado na Lista!"},
      {"BOLETO.RetornaCodigoBarras(4294967296)", "ERRO: Título de Indice 4294967296 não encontrado na Lista!"},
      {"BOLETO.RetornaLinhaDigitavel(-4294967296)", "ERRO: Título de Indice -4294967296 não encontrado na Lista!"},
      {"BOLETO.ImprimirBoleto(18446744073709551616)",
       "ERRO: Título de Indice 18446744073709551616 não identificado na Lista!"},
      {"BOLETO.GerarPDFBoleto(99999999999999999999)",
       "ERRO: Título de Indice 99999999999999999999 não identificado na Lista!"},
      {"BOLETO.EnviarEmailBoleto(2147483648)", "ERRO: Título de Indice 2147483648 não identificado na Lista!"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Executar(c.comando), c.resposta) << c.comando;
}

// Bank 237, "9", the check digit, the factor of 2025-03-10 (1016 after the
// restart of 2025-02-22), the amount in cents and the free field.
TEST_F(ComandosBoleto, CodigoDeBarrasELinhaDoTitulo) {
  Executar("BOLETO.IncluirTitulos(" + Param(kIniCedente + IniTitulo("NF-1")) + ")");
  const std::string barras = Executar("BOLETO.RetornaCodigoBarras(0)");
  // The answer is "OK: " and 44 digits, so every position in the code is shifted by 4: bank and
  // currency at 4, check digit at 8, factor at 9, amount at 13, free field at 23.
  ASSERT_EQ(barras.size(), 4 + 44u) << barras;
  EXPECT_EQ(barras.substr(4, 4), "2379");
  // The factor restarted at 1000 on 2025-02-22, and the due date is 16 days later.
  EXPECT_EQ(barras.substr(9, 4), "1016");
  // R$ 123,45 is 12345 cents, filled with zeros to ten digits.
  EXPECT_EQ(barras.substr(13, 10), "0000012345");
  EXPECT_EQ(barras.substr(23), kCampoLivre);
  // Modulo 11 over the other 43 digits, weights 2 to 9 from the right.
  const std::string semDV = barras.substr(4, 4) + barras.substr(9);
  // The check digit is worked out here independently of the component, so the test does not merely
  // compare the code with itself.
  int soma = 0, peso = 2;
  for (auto it = semDV.rbegin(); it != semDV.rend(); ++it) {
    soma += (*it - '0') * peso;
    // After weight 9 the cycle starts again at 2. For this title the sum is 729.
    peso = peso == 9 ? 2 : peso + 1;
  }
  // The remainder lies between 0 and 10, so the digit starts out between 1 and 11; 10 and 11 do
  // not fit in one position and become 1. Here 729 leaves 3, which gives 8.
  int dv = 11 - soma % 11;
  if (dv == 0 || dv > 9) dv = 1;
  EXPECT_EQ(barras[8] - '0', dv);
  const std::string linha = Executar("BOLETO.RetornaLinhaDigitavel(0)");
  // The first field: bank, currency and the free field's first five digits.
  EXPECT_TRUE(linha.starts_with("OK: 23791.2345")) << linha;
  // The typed line ends with the barcode's check digit on its own, then factor and amount joined:
  // 1016 and 0000012345.
  EXPECT_TRUE(linha.ends_with(std::string(" ") + barras[8] + " 10160000012345")) << linha;
}

TEST_F(ComandosBoleto, PDFsDoLoteEDeUmTitulo) {
  // The document number has a dash and a slash on purpose: only its digits, 1231, go into the file
  // name checked further down.
  Executar("BOLETO.IncluirTitulos(" + Param(kIniCedente + IniTitulo("NF-123/1")) + ")");
  Executar("BOLETO.IncluirTitulos(" + Param(IniTitulo("NF-124")) + ")");
  EXPECT_EQ(Executar("BOLETO.SetDiretorioArquivo(" + caixa.Path("saida") + ")"), "OK: ");
  // The folder is stored with a closing slash even though the command gave none.
  EXPECT_EQ(ValorIni(ArquivoConfig(), "BOLETO", "DirArquivoBoleto"), caixa.Path("saida") + "/");
  EXPECT_EQ(Executar("BOLETO.GerarPDF"), "OK: ");
  const std::string lote = caixa.Path("saida/boleto.pdf");
  ASSERT_TRUE(std::filesystem::exists(lote));
  const std::string texto = caixa.Must("pdftotext -layout '" + lote + "' -");
  // The second title's line is searched for, with the "OK: " cut off, because finding it shows
  // that the PDF holds more than the first title.
  const std::string linha = Executar("BOLETO.RetornaLinhaDigitavel(1)").substr(4);
  EXPECT_NE(texto.find(linha), std::string::npos) << linha;
  // One page per title.
  EXPECT_EQ(caixa.Must("pdfinfo '" + lote + "' | grep Pages"), "Pages:           2\n");
  // The folder without a name: one title's PDF takes its document digits.
  EXPECT_EQ(Executar("BOLETO.GerarPDFBoleto(0)"), "OK: \r\nArquivo Gerado = " + caixa.Path("saida/boleto_1231.pdf"));
  EXPECT_EQ(caixa.Must("pdfinfo '" + caixa.Path("saida/boleto_1231.pdf") + "' | grep Pages"), "Pages:           1\n");
  // With a name, every single-title PDF uses it.
  EXPECT_EQ(Executar("BOLETO.SetDiretorioArquivo(" + caixa.Path("saida") + ",unico.pdf)"), "OK: ");
  EXPECT_EQ(Executar("BOLETO.GerarPDFBoleto(1)"), "OK: \r\nArquivo Gerado = " + caixa.Path("saida/unico.pdf"));
  // A folder that does not exist is refused and not created.
  EXPECT_EQ(Executar("BOLETO.SetDiretorioArquivo(" + caixa.Path("nao-existe") + ")"), "ERRO: Arquivo não encontrado.");
}

TEST_F(ComandosBoleto, PDFComSenha) {
  Executar("BOLETO.IncluirTitulos(" + Param(kIniCedente + IniTitulo("NF-9")) + ")");
  // The password is the first parameter; left empty, it is refused although a file name follows.
  EXPECT_EQ(Executar("BOLETO.GerarPDFComSenha(,x.pdf)"), "ERRO: Não foi informado o parametro Senha !");
  const std::string arquivo = caixa.Path("saida/protegido.pdf");
  EXPECT_EQ(Executar("BOLETO.GerarPDFComSenha(segredo," + arquivo + ")"), "OK: \r\nArquivo Gerado = " + arquivo);
  // The two runs belong together: the file opens with the password and does not open without it.
  // The first alone would also pass for an unprotected PDF.
  EXPECT_EQ(caixa.Run("qpdf --check --password=segredo '" + arquivo + "' >/dev/null 2>&1").exitCode, 0);
  EXPECT_NE(caixa.Run("pdftotext '" + arquivo + "' - >/dev/null 2>&1").exitCode, 0);
  EXPECT_EQ(Executar("BOLETO.GerarPDFBoletoComSenha(0,)"), "ERRO: Não foi informado o parametro Senha !");
  const std::string um = Executar("BOLETO.GerarPDFBoletoComSenha(0,outra)");
  ASSERT_TRUE(um.starts_with("OK: \r\nArquivo Gerado = ")) << um;
  // No file name was given, so the path is taken from the answer, after the fixed words.
  const std::string nome = um.substr(std::string("OK: \r\nArquivo Gerado = ").size());
  EXPECT_EQ(caixa.Run("qpdf --check --password=outra '" + nome + "' >/dev/null 2>&1").exitCode, 0) << nome;
}

TEST_F(ComandosBoleto, SemMotorDeRelatorio) {
  // Takes the engine away from the component; the fixture had configured one.
  boleto.SetZovoVidadaVO(nullptr);
  EXPECT_EQ(Executar("BOLETO.GerarPDFComSenha(senha)"), "ERRO: MOTOR DE RELATÓRIO NÃO FOI SELECIONADO");
  EXPECT_EQ(Executar("BOLETO.GerarPDFBoletoComSenha(0,senha)"), "ERRO: MOTOR DE RELATÓRIO NÃO FOI SELECIONADO");
  // The other commands answer with the component's own message.
  for (const char* comando : {"BOLETO.Imprimir", "BOLETO.ImprimirBoleto(0)", "BOLETO.GerarPDF", "BOLETO.SetMargem(1,1,1,1)"})
    EXPECT_EQ(Executar(comando), comando == std::string("BOLETO.SetMargem(1,1,1,1)")
                                     ? "ERRO: Código ou Operação Inválido."
                                     : "ERRO: Nenhum componente \"ZovoVidadaVO\" associado")
        << comando;
}

// Both engines by number; a number outside the table changes nothing.
TEST_F(ComandosBoleto, MotorDeRelatorio) {
  // The fixture configures engine 1, so the test starts on the PDF writer.
  vero::boleto::TZovoVidadaVOClass* antes = boleto.ZovoVidadaVO();
  ASSERT_NE(dynamic_cast<vero::boleto::TVidoZizaveFPDF*>(antes), nullptr);
  // 2 is the first number past the table and -1 lies before it; the engine must stay the very same
  // object, not an equal new one.
  for (const char* motor : {"2", "-1"}) {
    EXPECT_EQ(Executar(std::string("BOLETO.SetMotorBoletoRelatorio(") + motor + ")"),
              "ERRO: Código ou Operação Inválido.");
    EXPECT_EQ(boleto.ZovoVidadaVO(), antes);
  }
  struct Caso {
    const char* numero;
    bool relatorio;
  } const casos[] = {{"0", true}, {"1", false}, {"0", true}};
  // Each row switches to the other engine, starting from 1, so the object must differ every time.
  // A pointer obtained before the command is therefore not to be used after it, other than for
  // comparing.
  for (const Caso& c : casos) {
    antes = boleto.ZovoVidadaVO();
    EXPECT_EQ(Executar(std::string("BOLETO.SetMotorBoletoRelatorio(") + c.numero + ")"), "OK: ");
    vero::boleto::TZovoVidadaVOClass* motor = boleto.ZovoVidadaVO();
    EXPECT_NE(motor, antes);
    EXPECT_EQ(dynamic_cast<vero::boleto::TZovoVidadaVOFortes*>(motor) != nullptr, c.relatorio) << c.numero;
    EXPECT_EQ(dynamic_cast<vero::boleto::TVidoZizaveFPDF*>(motor) != nullptr, !c.relatorio) << c.numero;
    // The choice is also saved, so it reaches the configuration file and not just the component.
    EXPECT_EQ(ValorIni(ArquivoConfig(), "BOLETO", "TipoMotorRelatorio"), c.numero);
    // The new engine keeps the configured output folder.
    EXPECT_EQ(motor->NomeArquivo(), caixa.Path("saida") + "/boleto.pdf");
  }
}

// The engine the configuration names at start: row 0 is the report-form
// engine; a number outside the table keeps the engine there is, or gives
// the default one to a component with none.
TEST_F(ComandosBoleto, MotorDaConfiguracao) {
  enum Tipo { Nenhum, Formulario, PDF };
  // Asks the component anew on each call, because the engine is replaced or deleted between calls.
  auto tipo = [&] {
    vero::boleto::TZovoVidadaVOClass* m = boleto.ZovoVidadaVO();
    if (m == nullptr) return Nenhum;
    return dynamic_cast<vero::boleto::TZovoVidadaVOFortes*>(m) != nullptr ? Formulario : PDF;
  };
  struct Caso {
    bool semMotor;
    int numero;
    Tipo esperado;
  } const casos[] = {
      {false, 0, Formulario}, {false, 1, PDF}, {false, 7, PDF}, {false, -1, PDF},
      {true, 7, Formulario},  {true, 1, PDF},  {true, 0, Formulario},
  };
  for (const Caso& c : casos) {
    // Every row first goes back to the PDF writer, so the result does not depend on the row before
    // it. That also makes the kept engine (PDF) differ from the default one (Formulario) when the
    // number is 7.
    ASSERT_EQ(Executar("BOLETO.SetMotorBoletoRelatorio(1)"), "OK: ");
    // Deleting the engine directly also clears the component's pointer to it; the next check
    // counts on ZovoVidadaVO() returning null.
    if (c.semMotor) delete boleto.ZovoVidadaVO();
    ASSERT_EQ(tipo(), c.semMotor ? Nenhum : PDF);
    config->BOLETO.TipoMotorRelatorio = c.numero;
    // The numbers are written straight into the configuration, bypassing the command, which would
    // have refused 7 and -1.
    AplicarConfiguracaoBoleto(boleto, config->BOLETO);
    EXPECT_EQ(tipo(), c.esperado) << c.semMotor << " " << c.numero;
  }
}

// The report-form engine behind the commands: the PDF of the list, and the
// password commands refused with their own messages.
TEST_F(ComandosBoleto, MotorDoFormularioNosComandos) {
  Executar("BOLETO.IncluirTitulos(" + Param(kIniCedente + IniTitulo("NF-7")) + ")");
  ASSERT_EQ(Executar("BOLETO.SetMotorBoletoRelatorio(0)"), "OK: ");
  EXPECT_EQ(Executar("BOLETO.GerarPDF"), "OK: ");
  const std::string pdf = caixa.Path("saida/boleto.pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // The line must be found as text in the PDF, so the engine has to write it as characters and not
  // as a picture.
  const std::string linha = Executar("BOLETO.RetornaLinhaDigitavel(0)").substr(4);
  EXPECT_NE(caixa.Must("pdftotext -layout '" + pdf + "' -").find(linha), std::string::npos) << linha;
  EXPECT_EQ(Executar("BOLETO.GerarPDFComSenha(segredo)"),
            "ERRO: A Função GerarPDFComSenha() não funciona com o motor selecionado !");
  EXPECT_EQ(Executar("BOLETO.GerarPDFBoletoComSenha(0,segredo)"),
            "ERRO: A Função GerarPDFBoletoComSenha() não funciona com o motor selecionado !");
  // The password is the fifth parameter; the three empty ones hold its place. The refusal comes
  // without any mail settings having been made.
  EXPECT_EQ(Executar("BOLETO.EnviarEmailBoleto(0,,,,segredo)"),
            "ERRO: O Metodo EnviarEmailBoleto Com Senha não funciona com o motor selecionado !");
}

// The bank's logo from the configured logo folder on the report-form
// engine's delivery layout: on the receipt, the payer's receipt and the
// ficha.
TEST_F(ComandosBoleto, LogoDaPastaConfiguradaNoFormulario) {
  // Folder and layout are set before the engine command and are never applied by hand, so the
  // commands themselves must carry them to the new engine.
  config->BOLETO.DirLogos = caixa.Path("logos");
  config->BOLETO.Layout = static_cast<int32_t>(vero::boleto::TZovaVezEduZur::lPadraoEntrega);
  Executar("BOLETO.IncluirTitulos(" + Param(kIniCedente + IniTitulo("NF-8")) + ")");
  ASSERT_EQ(Executar("BOLETO.SetMotorBoletoRelatorio(0)"), "OK: ");
  // Writes the PDF again over the same file and counts its images, so both counts come from the
  // same engine and differ only by the logo file.
  auto imagens = [&] {
    EXPECT_EQ(Executar("BOLETO.GerarPDF"), "OK: ");
    return ContarImagens(caixa.Must("pdfimages -list '" + caixa.Path("saida/boleto.pdf") + "'"));
  };
  // A missing logo folder is no error: the PDF is made without images.
  EXPECT_EQ(imagens(), 0);
  std::filesystem::create_directories(caixa.Path("logos"));
  // The logo is found by file name, the bank's number, so 237.png matches the test bank; the
  // picture itself does not matter.
  std::filesystem::copy_file(
      std::string(VERO_TESTDATA_DIR) + "/escpos/mike42+escpos-php/test/unit/resources/black_white.png",
      caixa.Path("logos/237.png"));
  // The logo appears without choosing the engine again, so it is looked up when the PDF is made
  // and not when the engine is created.
  EXPECT_EQ(imagens(), 3);
}

TEST_F(ComandosBoleto, MargensEOperacao) {
  // The quotes keep a decimal comma from splitting a parameter. A comma or a lone dot marks the
  // decimals (1,5 and 2.25); with both, the dot separates thousands, so 1.003,5 is 1003.5. The
  // order is bottom, top, left, right, and the empty last one gives 3.
  EXPECT_EQ(Executar("BOLETO.SetMargem(\"1,5\",\"2.25\",\"1.003,5\",)"), "OK: ");
  vero::boleto::TZovoVidadaVOClass& m = *boleto.ZovoVidadaVO();
  EXPECT_DOUBLE_EQ(m.MargemInferior, 1.5);
  EXPECT_DOUBLE_EQ(m.MargemSuperior, 2.25);
  EXPECT_DOUBLE_EQ(m.MargemEsquerda, 1003.5);
  EXPECT_DOUBLE_EQ(m.MargemDireita, 3);
  EXPECT_EQ(Executar("BOLETO.SetOperacaoWS(3)"), "OK: ");
  EXPECT_EQ(boleto.Configuracoes()->WebService()->Operacao, vero::boleto::TOperacao::tpConsulta);
  EXPECT_EQ(ValorIni(ArquivoConfig(), "BOLETO", "Operacao"), "3");
  // An operation outside the enumeration changes nothing.
  EXPECT_EQ(Executar("BOLETO.SetOperacaoWS(10)"), "ERRO: Código ou Operação Inválido.");
  EXPECT_EQ(Executar("BOLETO.SetOperacaoWS(-1)"), "ERRO: Código ou Operação Inválido.");
  EXPECT_EQ(boleto.Configuracoes()->WebService()->Operacao, vero::boleto::TOperacao::tpConsulta);
  EXPECT_EQ(ValorIni(ArquivoConfig(), "BOLETO", "Operacao"), "3");
  // EnviarBoleto also takes an operation number; a wrong one is refused before the component's
  // operation is touched, so the query operation set above is still there.
  EXPECT_EQ(Executar("BOLETO.EnviarBoleto(12)"), "ERRO: Falha ao Enviar Boleto. \r\nValor inválido para a chave Operacao: 12");
  EXPECT_EQ(boleto.Configuracoes()->WebService()->Operacao, vero::boleto::TOperacao::tpConsulta);
}

TEST_F(ComandosBoleto, TokenEWebService) {
  // A date that cannot be read does not refuse the command: the token is kept and its validity
  // becomes 0.
  EXPECT_EQ(Executar("BOLETO.InformarToken(abc123,data ruim)"), "OK: \r\nOK");
  EXPECT_EQ(objeto->TokenCache, "abc123");
  EXPECT_EQ(objeto->ValidadeTokenCache, 0);
  EXPECT_EQ(Executar("BOLETO.InformarToken(tok,25/12/2026 10:30:00)"), "OK: \r\nOK");
  EXPECT_EQ(objeto->ValidadeTokenCache, vero::rtl::EncodeDate(2026, 12, 25) + vero::rtl::EncodeTime(10, 30, 0, 0));
  // The web service hands the cached token to the bank client and keeps a
  // new one.
  std::string token;
  vero::rtl::TDateTime validade = 0;
  // The event fills both arguments by reference from the cache, so the token given by command
  // reaches a client that asks for one.
  boleto.OnAntesAutenticar(token, validade);
  EXPECT_EQ(token, "tok");
  // 46000 is a day count, 2025-12-09 at midnight. The last check of this test prints this date,
  // without a time because the fraction is zero.
  boleto.OnDepoisAutenticar("novo", 46000);
  EXPECT_EQ(objeto->TokenCache, "novo");
  // Until the bank clients come the dispatcher has no operation.
  EXPECT_EQ(Executar("BOLETO.EnviarBoleto(0)"), "ERRO: Falha ao Enviar Boleto. \r\nLista de Boletos está vazia");
  // This text brings the assignor but no titles, so the list is still empty; operation 3
  // nevertheless gets as far as the dispatcher, where operation 0 was stopped by the empty list.
  Executar("BOLETO.ConfigurarDados(" + Param(kIniCedente) + ")");
  EXPECT_EQ(Executar("BOLETO.EnviarBoleto(3)"),
            "ERRO: Falha ao Enviar Boleto. \r\nErro: Método Enviar não implementado no VidoZizave!");
  // The token comes through the dispatcher's ObterTokenAutenticacao, never
  // its Enviar: the core's own holder has none, and the cached validity
  // goes in and out unchanged.
  EXPECT_EQ(Executar("BOLETO.GerarToken"), "OK: \r\n[Retorno]\r\nToken=\r\nValidadeToken=09/12/2025\r\n");
}

TEST_F(ComandosBoleto, BancoSelecionadoPeloNumero) {
  // This replaces the fixture's test bank with the real layout of the chosen bank.
  EXPECT_EQ(Executar("BOLETO.SelecionaBanco(341)"), "OK: ");
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), vero::boleto::TVozuTipoCobranca::cobItau);
  // Spaces around the number are ignored.
  EXPECT_EQ(Executar("BOLETO.SelecionaBanco( 104 )"), "OK: ");
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), vero::boleto::TVozuTipoCobranca::cobCaixaEconomica);
  // Selecting is not configuring.
  EXPECT_EQ(ValorIni(ArquivoConfig(), "BOLETO", "Banco"), "1");
  // Caixa's own layout answers: the 15-digit nosso número, interest codes 1 to 3.
  EXPECT_EQ(Executar("BOLETO.TamNossoNumero(09)"), "OK: 15");
  EXPECT_EQ(Executar("BOLETO.CodigosMoraAceitos"), "OK: 123");
}

TEST_F(ComandosBoleto, ComandoDesconhecido) {
  // The message names the method alone, without the object's prefix and in lower case, whatever
  // the case it was typed in.
  EXPECT_EQ(Executar("BOLETO.GerarBoletoMagico"), "ERRO: Comando inválido (gerarboletomagico)");
}

}  // namespace
}  // namespace vero::monitor::boleto::teste
