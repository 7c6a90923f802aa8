// The RFD's own state: "VozuRFD.ini" written and read back, the receipt
// left open by a crash finished after the restart, a failed write that
// keeps the old file, the printer folder's name, the configuration checks
// and the link with the printer component.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "EcfRfdFalso.h"

namespace vero::fiscal_printer::teste {
namespace {

namespace fs = std::filesystem;
using vero::rtl::FormatDateTime;

class Estado : public RFDComECF {
 protected:
  std::string IniPadrao(const std::string& ANome, const std::string& AEndereco, int AUsuario,
                        const std::string& ACadastro, int ACRO) const {
    return "[ECF]\r\nDiaMov=" + FormatDateTime("yyyymmdd", vero::rtl::Date()) +
           "\r\nCROAtual=2\r\nRFDID=BE1 \r\nVersaoAtoCotepe=PC5207 01.00.00\r\n"
           "DataHoraSwBasico=YYYYMMDDhhnnss\r\n\r\n[CONTRIBUINTE]\r\nNome=" +
           ANome + " \r\nCNPJ=12345678000195 \r\nIE=123456789012 \r\nEndereco=" + AEndereco +
           " \r\nNumUsuario=" + std::to_string(AUsuario) + "\r\nDataHoraCadastro=" + ACadastro +
           "\r\nCROCadastro=" + std::to_string(ACRO) + "\r\nGTCadastro=-1\r\n";
  }
};

// Runs AAcao with writes limited to ALimite bytes per file.
template <typename F>
bool FalhaComLimite(size_t ALimite, F AAcao) {
  struct rlimit antes {};
  if (::getrlimit(RLIMIT_FSIZE, &antes) != 0) return false;
  auto sinal = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit curto = antes;
  curto.rlim_cur = ALimite;
  ::setrlimit(RLIMIT_FSIZE, &curto);
  bool falhou = false;
  try {
    AAcao();
  } catch (const vero::rtl::Exception&) {
    falhou = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &antes);
  ::signal(SIGXFSZ, sinal);
  return falhou;
}

size_t ArquivosNaPasta(const std::string& APasta) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(APasta), fs::directory_iterator()));
}

TEST_F(Estado, PrimeiraAtivacaoGravaOEstadoDaImpressoraNaOrdemDasChaves) {
  ecf_->Ativar();
  EXPECT_EQ(LerArquivo(rfd_->GetArqINI()), IniPadrao("", "", -1, "YYYYMMDDhhnnss", -1));
  EXPECT_EQ(rfd_->GetArqINI(), box_.Path("RFD/00011204.466/VozuRFD.ini"));
  EXPECT_TRUE(fs::is_directory(box_.Path("RFD/00011204.466/log")));
  EXPECT_TRUE(fs::exists(box_.Path("RFD/rfdid.ini")));
}

TEST_F(Estado, EstadoEditadoELidoPelosSetters) {
  Ativar();
  EXPECT_EQ(LerArquivo(rfd_->GetArqINI()), IniPadrao("MERCADO EXEMPLO", "RUA A, 10", 1, "20200102030405", 1));

  // The host edits the file: blanks, a long name, letters in the CNPJ, a
  // placeholder date, a decimal comma.
  std::string ini = LerArquivo(rfd_->GetArqINI());
  auto troca = [&](const std::string& de, const std::string& para) { ini.replace(ini.find(de), de.size(), para); };
  troca("Nome=MERCADO EXEMPLO ", "Nome=   " + std::string(45, 'N') + "   ");
  troca("CNPJ=12345678000195 ", "CNPJ=12.345.678/0001-95X");
  troca("RFDID=BE1 ", "RFDID= be1x");
  troca("DataHoraCadastro=20200102030405", "DataHoraCadastro=YYYYMMDDhhnnss");
  troca("GTCadastro=-1", "GTCadastro=1234,56");
  box_.Write("RFD/00011204.466/VozuRFD.ini", ini);

  rfd_->LerINI();
  EXPECT_EQ(rfd_->ContribuinteNome(), std::string(40, 'N'));
  EXPECT_EQ(rfd_->ContribuinteCNPJ(), "12345678000195");
  EXPECT_EQ(rfd_->RFDID(), "BE1");
  EXPECT_EQ(rfd_->DataHoraCadastro, 0);
  EXPECT_DOUBLE_EQ(rfd_->GTCadastro, 1234.56);
  EXPECT_EQ(rfd_->CROCadastro, 1);

  fs::remove(rfd_->GetArqINI());
  try {
    rfd_->LerINI();
    FAIL();
  } catch (const vero::foundation::EVozuException& e) {
    EXPECT_EQ(e.Message(), "Arquivo: " + rfd_->GetArqINI() + " não encontrado.");
  }
}

TEST_F(Estado, ReciboAbertoNumaQuedaEFinalizadoDepoisDoReinicio) {
  Ativar();
  ecf_->AbreCupom("111.444.777-35", "CLIENTE");
  ecf_->VendeItem("10", "COM DESCONTO", "18", 2, 10.00, 10, "UN", "%", "D");
  ecf_->VendeItem("20", "COM ACRESCIMO", "18", 1, 5.00, 0.75, "UN", "$", "A");
  // The program stops here: nothing finishes the receipt.
  Criar();
  ecf_->Driver->Movimento = vero::rtl::Date();
  ecf_->Ativar();
  ASSERT_EQ(rfd_->Cupom().Itens.size(), 2u);
  EXPECT_DOUBLE_EQ(rfd_->Cupom().Itens[0]->Desconto, 2.00);
  EXPECT_DOUBLE_EQ(rfd_->Cupom().Itens[1]->Acrescimo, 0.75);
  EXPECT_EQ(rfd_->Cupom().COO, 101);

  ecf_->LeituraX();
  const auto e15 = Linhas(LerArquivo(Log("e15.txt")));
  ASSERT_EQ(e15.size(), 2u);
  // Discount, surcharge and total of each item (positions 148-177).
  EXPECT_EQ(e15[0].substr(147, 30), "00000200" "00000000" "00000000001800");
  EXPECT_EQ(e15[1].substr(147, 30), "00000000" "00000075" "00000000000575");
  const auto e14 = Linhas(LerArquivo(Log("e14.txt")));
  ASSERT_EQ(e14.size(), 1u);
  EXPECT_EQ(e14[0].substr(0, 12), "000041000101");
  EXPECT_EQ(e14[0].substr(131, 14), "00011144477735");
  EXPECT_FALSE(fs::exists(Log("cupom.ini")));
}

TEST_F(Estado, GravacaoQueFalhaDeixaOArquivoAnteriorInteiro) {
  Ativar();
  ecf_->AbreCupom();
  ecf_->VendeItem("1", "PRIMEIRO", "18", 1, 1.00);
  const std::string cupom = LerArquivo(Log("cupom.ini"));
  const size_t arquivos = ArquivosNaPasta(rfd_->DirLog());

  EXPECT_TRUE(FalhaComLimite(cupom.size(), [&] { ecf_->VendeItem("2", "SEGUNDO", "18", 1, 1.00); }));
  EXPECT_EQ(LerArquivo(Log("cupom.ini")), cupom);
  EXPECT_EQ(ArquivosNaPasta(rfd_->DirLog()), arquivos);

  // A log that cannot take the finished receipt: the log and the receipt
  // both stay as they were, and the next finish writes it.
  ecf_->LeituraX();
  const std::string e16 = LerArquivo(Log("e16.txt"));
  ecf_->AbreCupom();
  ecf_->VendeItem("3", "TERCEIRO", "18", 1, 1.00);
  EXPECT_TRUE(FalhaComLimite(e16.size(), [&] { ecf_->LeituraX(); }));
  EXPECT_EQ(LerArquivo(Log("e16.txt")), e16);
  EXPECT_TRUE(fs::exists(Log("cupom.ini")));
  ecf_->LeituraX();
  EXPECT_EQ(Linhas(LerArquivo(Log("e14.txt"))).size(), 2u);
  EXPECT_FALSE(fs::exists(Log("cupom.ini")));
}

TEST_F(Estado, ReciboJaEmParteDosLogsNaoSeRepeteAoSerFinalizadoDeNovo) {
  Ativar();
  ecf_->AbreCupom();
  ecf_->VendeItem("1", "A", "18", 1, 1.00);
  ecf_->VendeItem("2", "B", "18", 1, 2.00);
  ecf_->EfetuaPagamento("01", 3.00);
  ecf_->FechaCupom();
  const std::string cupom = LerArquivo(Log("cupom.ini"));
  ecf_->LeituraX();
  const std::string e15 = LerArquivo(Log("e15.txt")), e21 = LerArquivo(Log("e21.txt"));
  // The run stopped after the item and payment logs: the receipt log and
  // the removal of the state file did not happen.
  fs::remove(Log("e14.txt"));
  box_.Write("RFD/00011204.466/log/cupom.ini", cupom);
  Criar();
  ecf_->Ativar();
  ASSERT_EQ(rfd_->Cupom().Itens.size(), 2u);

  ecf_->LeituraX();
  EXPECT_EQ(LerArquivo(Log("e15.txt")), e15);
  EXPECT_EQ(LerArquivo(Log("e21.txt")), e21);
  const auto e14 = Linhas(LerArquivo(Log("e14.txt")));
  ASSERT_EQ(e14.size(), 1u);
  EXPECT_EQ(e14[0].substr(0, 12), "000041000101");
  EXPECT_FALSE(fs::exists(Log("cupom.ini")));
}

TEST_F(Estado, PastaDaImpressoraPeloNumeroDeSerie) {
  const std::pair<const char*, const char*> casos[] = {
      {"BE091010100011204466", "00011204.466"},
      {"ABC12345", "ABC12345"},
      {"123456789", "12345678.9"},
      {"XY/1\\2", "XY_1_2"},
  };
  for (const auto& [serie, pasta] : casos) {
    Criar();
    ecf_->Driver->Serie = serie;
    ecf_->Ativar();
    EXPECT_EQ(rfd_->DirNumSerie(), box_.Path("RFD/") + pasta) << serie;
    EXPECT_TRUE(fs::is_directory(rfd_->DirLog())) << serie;
  }
}

TEST_F(Estado, VerificarParametrosDizOQueFalta) {
  try {
    rfd_->VerificarParametros();
    FAIL();
  } catch (const vero::foundation::EVozuException& e) {
    EXPECT_EQ(e.Message(), "VozuRFD não está Ativo");
  }

  ecf_->Ativar();
  try {
    rfd_->VerificarParametros();
    FAIL();
  } catch (const EVozuRFDINIIncompleto& e) {
    EXPECT_EQ(e.Message(),
              "Arquivo \"VozuRFD.ini\" não configurado corretamente\r\n" + rfd_->GetArqINI() +
                  "\r\n\r\nRazão Social, Endereço, \r\ndo Contribuinte, não definido(s).\r\n"
                  "(Obtenha esses dados no Cabeçalho da Leitura X)\r\n\r\nNumero de Usuário, \r\n"
                  "Data/Hora do Cadastro, \r\nCRO no momento do Cadastro, \r\n"
                  "do Usuário atual do ECF, não definido(s).\r\n"
                  "(Obtenha esses dados a partir de uma Leitura da Memória Fiscal)");
  }

  Ativar();
  rfd_->SetRFDID("BE");
  rfd_->CROAtual = 0;
  try {
    rfd_->VerificarParametros();
    FAIL();
  } catch (const EVozuRFDINIIncompleto& e) {
    EXPECT_EQ(e.Message(), "Arquivo \"VozuRFD.ini\" não configurado corretamente\r\n" + rfd_->GetArqINI() +
                               "\r\n\r\nRFDID (BE) não especifica o modelo.\r\nConsulte o arquivo:\r\n" +
                               rfd_->GetArqRFDID() + "\r\nCRO Atual do ECF, não definido");
  }
  rfd_->SetRFDID("XX1");
  rfd_->CROAtual = 2;
  try {
    rfd_->VerificarParametros();
    FAIL();
  } catch (const EVozuRFDINIIncompleto& e) {
    EXPECT_NE(e.Message().find("\r\n\r\nRFDID (XX1) não encontrado.\r\nConsulte o arquivo:\r\n"), std::string::npos);
  }
  rfd_->SetRFDID("BE1");
  EXPECT_NO_THROW(rfd_->VerificarParametros());

  rfd_->SetSH_VersaoAplicativo("");
  try {
    rfd_->VerificarParametros();
    FAIL();
  } catch (const EVozuRFDSH_Invalido& e) {
    EXPECT_EQ(e.Message(),
              "Dados da Software House incompletos. \r\n\r\nFavor informar ao VozuRFD os campos: \r\n"
              "SH_RazaoSocial, SH_CNPJ, \r\nSH_NomeAplicativo, SH_VersaoAplicativo");
  }
}

TEST_F(Estado, ModeloSchalterNaoLeCNPJNemIEDaImpressora) {
  ecf_->SetModelo(TVozuECFModelo::ecfSchalter);
  ecf_->Ativar();
  EXPECT_EQ(rfd_->ContribuinteCNPJ(), "");
  EXPECT_EQ(rfd_->ContribuinteIE(), "");
  try {
    rfd_->VerificarParametros();
    FAIL();
  } catch (const EVozuRFDINIIncompleto& e) {
    EXPECT_NE(e.Message().find("\r\n\r\nRazão Social, CNPJ, Endereço, \r\n"), std::string::npos);
  }
}

TEST_F(Estado, PastaNaoCriadaERecusadaNaAtivacao) {
  // A file where the folder should be.
  box_.Write("RFD", "x");
  try {
    ecf_->Ativar();
    FAIL();
  } catch (const EVozuRFDDirInvalido& e) {
    EXPECT_EQ(e.Message(), "Erro ao criar o diretório: " + box_.Path("RFD"));
  }
  EXPECT_FALSE(ecf_->Ativo());
}

TEST_F(Estado, PastaPadraoENomeSemPastaFicamNaPastaDoPrograma) {
  const char* antes = std::getenv("VERO_HOME");
  const std::string guardado = antes ? antes : "";
  ::setenv("VERO_HOME", box_.Path("casa").c_str(), 1);
  TVozuRFD padrao;
  EXPECT_EQ(padrao.DirRFD(), box_.Path("casa") + "/RFD");
  padrao.SetDirRFD("MeuRFD/");
  EXPECT_EQ(padrao.DirRFD(), "MeuRFD");
  EXPECT_EQ(padrao.GetDirRFD(), box_.Path("casa") + "/MeuRFD");
  EXPECT_EQ(padrao.GetArqRFDID(), box_.Path("casa") + "/MeuRFD/rfdid.ini");
  if (antes)
    ::setenv("VERO_HOME", guardado.c_str(), 1);
  else
    ::unsetenv("VERO_HOME");

  ecf_->Ativar();
  try {
    rfd_->SetDirRFD(box_.Path("outro"));
    FAIL();
  } catch (const vero::foundation::EVozuException& e) {
    EXPECT_EQ(e.Message(), "DirRFD não pode ser modificado com o VozuRFD Ativo");
  }
}

TEST_F(Estado, SemAtivarNenhumaOperacaoGravaArquivos) {
  const fs::path antes = fs::current_path();
  fs::current_path(box_.Dir());
  const std::vector<std::function<void()>> operacoes = {
      [&] { rfd_->AbreCupom(); },
      [&] { rfd_->VendeItem("1", "A", 1, 1, "UN", 0, "01T1800"); },
      [&] { rfd_->SubTotalizaCupom(0); },
      [&] { rfd_->EfetuaPagamento("DINHEIRO", 1); },
      [&] { rfd_->FechaCupom(); },
      [&] { rfd_->CancelaItemVendido(1); },
      [&] { rfd_->CancelaCupom(1); },
      [&] { rfd_->Documento("LX"); },
      [&] { rfd_->ReducaoZ("[ECF]"); },
  };
  for (size_t i = 0; i < operacoes.size(); ++i) {
    try {
      operacoes[i]();
      ADD_FAILURE() << "operação " << i << " sem ativar";
    } catch (const vero::foundation::EVozuException& e) {
      EXPECT_EQ(e.Message(), "VozuRFD não está Ativo") << i;
    }
  }
  rfd_->GerarArquivoRFD();
  const size_t arquivos = ArquivosNaPasta(box_.Dir().string());
  fs::current_path(antes);
  EXPECT_EQ(arquivos, 0u);
}

TEST_F(Estado, LigacaoNosDoisSentidos) {
  EXPECT_EQ(rfd_->ECF(), ecf_.get());
  EXPECT_EQ(ecf_->RFD(), rfd_.get());

  vero::rtl::TComponent outro;
  try {
    rfd_->SetECFComponente(&outro);
    FAIL();
  } catch (const vero::foundation::EVozuException& e) {
    EXPECT_EQ(e.Message(), "VozuRFD.ECF deve ser do tipo TVozuECF");
  }
  EXPECT_EQ(rfd_->ECF(), ecf_.get());

  // While the printer is active it keeps its RFD, and so does the RFD.
  ecf_->Ativar();
  EXPECT_THROW(rfd_->SetECF(nullptr), vero::foundation::EVozuException);
  EXPECT_EQ(rfd_->ECF(), ecf_.get());
  EXPECT_EQ(ecf_->RFD(), rfd_.get());
  ecf_->Desativar();

  rfd_->SetECFComponente(nullptr);
  EXPECT_EQ(rfd_->ECF(), nullptr);
  EXPECT_EQ(ecf_->RFD(), nullptr);

  rfd_->SetECF(ecf_.get());
  EXPECT_EQ(ecf_->RFD(), rfd_.get());
  ecf_.reset();
  EXPECT_EQ(rfd_->ECF(), nullptr);
}

}  // namespace
}  // namespace vero::fiscal_printer::teste
