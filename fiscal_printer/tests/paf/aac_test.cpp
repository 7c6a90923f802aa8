// The auxiliary file: its layout and checksums judged by Boost's CRC, the
// default cipher by a Python reading of the XOR rule, tampering, wrong keys
// and missing sections, the grand-total checks and updates, the backup and
// the reload when another process changes the file.

#include <gtest/gtest.h>

#include <boost/crc.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "fiscal_printer/paf/VozuAAC.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::fiscal_printer;
using vero::testsupport::TToolSandbox;

const std::string kChave = "Chave-Da-Software-House-2024";

uint16_t Crc16(const std::string& ATexto) {
  boost::crc_16_type crc;
  crc.process_bytes(ATexto.data(), ATexto.size());
  return static_cast<uint16_t>(crc.checksum());
}

std::string CrcTexto(const std::string& ATexto) { return std::to_string(Crc16(ATexto)); }

void PreencherIdentificacao(TVozuAAC& AAC) {
  TVozuECFIdentificacaoPAF& id = AAC.IdentPAF();
  id.Empresa().SetCNPJ("12.345.678/0001-95");
  id.Empresa().RazaoSocial = "Software House Ltda";
  id.Empresa().Endereco = "Rua A, 1";
  id.Empresa().Cep = "01001000";
  id.Empresa().Cidade = "São Paulo";
  id.Empresa().Uf = "SP";
  id.Empresa().Telefone = "1130000000";
  id.Empresa().Contato = "Maria";
  id.Empresa().Email = "sh@exemplo.com.br";
  id.Empresa().SetIE("ISENTO");
  id.Empresa().SetIM("123.456");
  id.Paf().Nome = "Caixa Rapido";
  id.Paf().SetVersao("2.1.0");
  id.Paf().PrincipalExe().SetNome("caixa.exe");
  id.Paf().PrincipalExe().SetMD5("0123456789abcdef0123456789abcdef");
  id.Paf().Linguagem = "C++";
  id.Paf().BancoDados = "SQLite";
  id.Paf().SistemaOperacional = "Linux";
  id.Paf().TipoFuncionamento = TVozuPAFTipoFuncionamento::tpfEmRede;
  id.Paf().TipoDesenvolvimento = TVozuPAFTipoDesenvolvimento::tpdExclusivoTerceirizado;
  id.Paf().IntegracaoPAFECF = TVozuPAFTipoIntegracao::tpiNaoIntegra;
  id.Paf().PerfilRequisitos = "V";
  id.Paf().UFContribuinte = "SP";
  id.NumeroLaudo = "LAU0012024";
  id.DataLaudo = vero::rtl::EncodeDate(2024, 2, 29);
  id.NumeroCredencimento = "CRED77";
  id.VersaoER = "02.06";
  id.ArquivoListaAutenticados().SetMD5("fedcba9876543210fedcba9876543210");
}

TVozuAACECF* NovoECF(TVozuAAC& AAC, const std::string& ASerie, int ACRO, double AGT) {
  TVozuAACECF* e = AAC.IdentPAF().ECFsAutorizados().New();
  e->NumSerie = ASerie;
  e->CRO = ACRO;
  e->SetValorGT(AGT);
  e->DtHrAtualizado = vero::rtl::EncodeDateTime(2024, 3, 1, 14, 30, 0, 0);
  return e;
}

void ComChave(TVozuAAC& AAC) {
  AAC.OnGetChave = [](std::string& c) { c = kChave; };
}

// The file in clear: both hooks hand the text back unchanged.
void SemCifra(TVozuAAC& AAC) {
  AAC.OnCrypt = [](const std::string& t, std::string& r) { r = t; };
  AAC.OnDeCrypt = [](const std::string& t, std::string& r) { r = t; };
}

class AAC : public ::testing::Test {
 protected:
  void SetUp() override { arquivo_ = box_.Path("paf.dat"); }

  // A fresh component on the same file, the way another process sees it.
  std::unique_ptr<TVozuAAC> Outro(bool cifrado = true) {
    auto a = std::make_unique<TVozuAAC>();
    a->SetNomeArquivoAux(arquivo_);
    if (cifrado)
      ComChave(*a);
    else
      SemCifra(*a);
    return a;
  }
  // The file's modification time moved on, as another writer would leave it.
  void Envelhecer(int segundos) {
    const auto t = std::filesystem::last_write_time(arquivo_);
    std::filesystem::last_write_time(arquivo_, t + std::chrono::seconds(segundos));
  }

  TToolSandbox box_{"vero-aac"};
  std::string arquivo_;
};

TEST_F(AAC, SemECFsNemParamsTemSHPAFECHKNessaOrdem) {
  auto aac = Outro(false);
  aac->GravarConfigApp = false;
  PreencherIdentificacao(*aac);
  aac->GravarArqRegistro();

  const std::string corpo =
      "[SH]\r\n"
      "CNPJ=12345678000195\r\nNome=Software House Ltda\r\nCep=01001000\r\nCidade=São Paulo\r\n"
      "Contato=Maria\r\nEmail=sh@exemplo.com.br\r\nEndereco=Rua A, 1\r\nIE=ISENTO\r\nIM=123456\r\n"
      "Telefone=1130000000\r\nUf=SP\r\n"
      "\r\n"
      "[PAF]\r\n"
      "Nome=Caixa Rapido\r\nVersao=2.1.0\r\nLinguagem=C++\r\nBancoDados=SQLite\r\nSistemaOperacional=Linux\r\n"
      "NumeroLaudo=LAU0012024\r\nEmissaoLaudo=29/02/2024\r\nNumeroCredencimento=CRED77\r\nVersaoER=02.06\r\n"
      "NomeExe=caixa.exe\r\nMD5Exe=0123456789ABCDEF0123456789ABCDEF\r\n"
      "TipoFuncionamento=1\r\nTipoDesenvolvimento=2\r\nIntegracaoPAFECF=3\r\n"
      "PerfilRequisitos=V\r\nUFContribuinte=SP\r\n"
      "MD5=FEDCBA9876543210FEDCBA9876543210\r\n"
      "\r\n"
      "[CHK]\r\n"
      "CRC16=" +
      CrcTexto("Software House Ltda12345678000195ISENTO123456Caixa Rapido2.1.00123456789ABCDEF0123456789ABCDEF") +
      "\r\n";
  EXPECT_EQ(box_.Read("paf.dat"), corpo + "CRC:" + CrcTexto(corpo) + "\r\n");
}

TEST_F(AAC, PrinterseParamsVemAntesDoCHKEAsDeclaracoesNaOrdemPublicada) {
  auto aac = Outro(false);
  PreencherIdentificacao(*aac);
  aac->IdentPAF().Paf().RecompoeGT = true;
  aac->IdentPAF().Paf().TrocoEmCartao = true;
  NovoECF(*aac, "BE0001", 3, 1500.5);
  NovoECF(*aac, "BE0002", 1, 0);
  vero::rtl::TStringList params;
  params.Add("primeira linha");
  params.Add("chave=valor");
  aac->SetParams(params);
  aac->GravarArqRegistro();

  const std::string texto = box_.Read("paf.dat");
  std::vector<std::string> declaracoes;
  for (const auto& d : CDeclaracoesPAF) declaracoes.push_back(d.Nome);
  size_t pos = texto.find("UFContribuinte=SP\r\n");
  ASSERT_NE(pos, std::string::npos);
  for (const auto& d : CDeclaracoesPAF) {
    const std::string linha = std::string("\r\n") + d.Nome + "=";
    const size_t achou = texto.find(linha, pos);
    ASSERT_NE(achou, std::string::npos) << d.Nome;
    const char valor = texto[achou + linha.size()];
    EXPECT_EQ(valor, (std::string(d.Nome) == "RecompoeGT" || std::string(d.Nome) == "TrocoEmCartao") ? '1' : '0')
        << d.Nome;
    pos = achou + 1;
  }
  const std::string ecfs =
      "MD5=FEDCBA9876543210FEDCBA9876543210\r\n\r\n"
      "[ECFs]\r\nECF_0000=BE0001|3|1500,5|20240301143000|0\r\nECF_0001=BE0002|1|0|20240301143000|0\r\n\r\n"
      "[Params]\r\nL_0000=primeira linha\r\nL_0001=chave=valor\r\n\r\n[CHK]\r\n";
  EXPECT_NE(texto.find(ecfs, pos), std::string::npos) << texto;
  const size_t crc = texto.rfind("CRC:");
  EXPECT_EQ(texto.substr(crc), "CRC:" + CrcTexto(texto.substr(0, crc)) + "\r\n");
}

TEST_F(AAC, CifraPadraoEOXorDaChaveQuePulaOsBytesIguais) {
  auto claro = Outro(false);
  PreencherIdentificacao(*claro);
  NovoECF(*claro, "BE0001", 3, 1500.5);
  claro->GravarArqRegistro();
  const std::string textoClaro = box_.Read("paf.dat");

  auto cifrado = Outro(true);
  cifrado->SetNomeArquivoAux(box_.Path("cifrado.dat"));
  PreencherIdentificacao(*cifrado);
  NovoECF(*cifrado, "BE0001", 3, 1500.5);
  cifrado->GravarArqRegistro();
  const std::string bytes = box_.Read("cifrado.dat");
  EXPECT_EQ(bytes.size(), textoClaro.size());
  EXPECT_EQ(bytes.find("[SH]"), std::string::npos);

  const auto r = box_.Python(
      "import sys\n"
      "k = b'" + kChave + "'\n"
      "d = open('cifrado.dat', 'rb').read()\n"
      "sys.stdout.buffer.write(bytes(b if b == k[i % len(k)] else b ^ k[i % len(k)] for i, b in enumerate(d)))\n");
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.output, textoClaro);
}

TEST_F(AAC, GravadoEReLidoPorOutroComponenteDaOsMesmosDados) {
  auto a = Outro();
  PreencherIdentificacao(*a);
  for (size_t i = 0; i < CDeclaracoesPAF.size(); i += 2) a->IdentPAF().Paf().*CDeclaracoesPAF[i].Campo = true;
  NovoECF(*a, "BE0001", 3, 1500.5)->CNI = 12;
  NovoECF(*a, "BE0002", 7, 99999999.99);
  a->Params().Add("x=1");
  a->Params().Add("  aparado  ");
  a->GravarArqRegistro();

  auto b = Outro();
  b->AbrirArquivo();
  TVozuECFIdentificacaoPAF& id = b->IdentPAF();
  EXPECT_EQ(id.Empresa().CNPJ(), "12345678000195");
  EXPECT_EQ(id.Empresa().RazaoSocial, "Software House Ltda");
  EXPECT_EQ(id.Empresa().Cidade, "São Paulo");
  EXPECT_EQ(id.Empresa().IE(), "ISENTO");
  EXPECT_EQ(id.Empresa().IM(), "123456");
  EXPECT_EQ(id.Empresa().Email, "sh@exemplo.com.br");
  EXPECT_EQ(id.Paf().Nome, "Caixa Rapido");
  EXPECT_EQ(id.Paf().Versao(), "2.1.0");
  EXPECT_EQ(id.Paf().PrincipalExe().Nome(), "caixa.exe");
  EXPECT_EQ(id.Paf().PrincipalExe().MD5(), "0123456789ABCDEF0123456789ABCDEF");
  EXPECT_EQ(id.Paf().TipoFuncionamento, TVozuPAFTipoFuncionamento::tpfEmRede);
  EXPECT_EQ(id.Paf().TipoDesenvolvimento, TVozuPAFTipoDesenvolvimento::tpdExclusivoTerceirizado);
  EXPECT_EQ(id.Paf().IntegracaoPAFECF, TVozuPAFTipoIntegracao::tpiNaoIntegra);
  EXPECT_EQ(id.Paf().UFContribuinte, "SP");
  EXPECT_EQ(id.NumeroLaudo, "LAU0012024");
  EXPECT_DOUBLE_EQ(id.DataLaudo, vero::rtl::EncodeDate(2024, 2, 29));
  EXPECT_EQ(id.NumeroCredencimento, "CRED77");
  EXPECT_EQ(id.VersaoER, "02.06");
  EXPECT_EQ(id.ArquivoListaAutenticados().MD5(), "FEDCBA9876543210FEDCBA9876543210");
  for (size_t i = 0; i < CDeclaracoesPAF.size(); ++i)
    EXPECT_EQ(id.Paf().*CDeclaracoesPAF[i].Campo, i % 2 == 0) << CDeclaracoesPAF[i].Nome;
  ASSERT_EQ(id.ECFsAutorizados().Count(), 2);
  EXPECT_EQ(id.ECFsAutorizados()[0]->GetLinhaDados(), "BE0001|3|1500,5|20240301143000|12");
  EXPECT_EQ(id.ECFsAutorizados()[1]->GetLinhaDados(), "BE0002|7|99999999,99|20240301143000|0");
  ASSERT_EQ(b->Params().Count(), 2);
  EXPECT_EQ(b->Params()[0], "x=1");
  EXPECT_EQ(b->Params()[1], "aparado");
  EXPECT_GT(b->DtHrArquivo(), 0);
}

TEST_F(AAC, ArquivoAlteradoOuComOutraChaveEInvalido) {
  auto a = Outro();
  PreencherIdentificacao(*a);
  NovoECF(*a, "BE0001", 3, 1500.5);
  a->GravarArqRegistro();
  const std::string original = box_.Read("paf.dat");

  struct TCaso {
    const char* nome;
    std::string bytes;
    std::string chave;
  };
  std::string umByte = original;
  umByte[umByte.size() / 2] ^= 0x01;
  // The checksum line deciphered, a digit changed, enciphered again.
  std::string crcTrocado = original;
  const size_t digito = original.size() - 3;
  crcTrocado[digito] = static_cast<char>(crcTrocado[digito] ^ 0x01);
  const TCaso casos[] = {
      {"um byte trocado", umByte, kChave},
      {"checksum trocado", crcTrocado, kChave},
      {"sem a linha do checksum", original.substr(0, original.size() - 12), kChave},
      {"chave errada", original, "Outra-Chave"},
      {"vazio", "", kChave},
  };
  for (const auto& c : casos) {
    box_.Write("paf.dat", c.bytes);
    TVozuAAC b;
    b.SetNomeArquivoAux(arquivo_);
    const std::string chave = c.chave;
    b.OnGetChave = [chave](std::string& k) { k = chave; };
    try {
      b.AbrirArquivo();
      ADD_FAILURE() << c.nome << ": lido sem erro";
    } catch (const EVozuAAC_ArquivoInvalido& e) {
      EXPECT_EQ(e.Message(), "Arquivo: " + arquivo_ + " inválido") << c.nome;
    }
    EXPECT_EQ(b.DtHrArquivo(), 0) << c.nome;
    EXPECT_EQ(b.IdentPAF().ECFsAutorizados().Count(), 0) << c.nome;
  }
}

// A hand-made clear file with a correct checksum line.
std::string ComCRC(const std::string& ACorpo) { return ACorpo + "CRC:" + CrcTexto(ACorpo) + "\r\n"; }

TEST_F(AAC, SecoesExigidasConformeOQueSeGrava) {
  const std::string soSH = ComCRC("[SH]\r\nCNPJ=1\r\nNome=X\r\n");
  const std::string soPAF = ComCRC("[PAF]\r\nNome=P\r\nVersao=1\r\nMD5=AB\r\n\r\n[ECFs]\r\nECF_0000=S1|1|10|20240301143000\r\n");
  const struct {
    const char* nome;
    std::string texto;
    bool sh, paf, app;
    bool valido;
  } casos[] = {
      {"sem SH, SH exigido", soPAF, true, true, true, false},
      {"sem SH, SH nao exigido", soPAF, false, true, true, true},
      {"sem PAF, dados do PAF exigidos", soSH, true, true, false, false},
      {"sem PAF, declaracoes exigidas", soSH, true, false, true, false},
      {"sem PAF, nada do PAF exigido", soSH, true, false, false, true},
  };
  for (const auto& c : casos) {
    box_.Write("paf.dat", c.texto);
    auto b = Outro(false);
    b->GravarDadosSH = c.sh;
    b->GravarDadosPAF = c.paf;
    b->GravarConfigApp = c.app;
    if (c.valido) {
      EXPECT_NO_THROW(b->AbrirArquivo()) << c.nome;
      EXPECT_GT(b->DtHrArquivo(), 0) << c.nome;
    } else {
      EXPECT_THROW(b->AbrirArquivo(), EVozuAAC_ArquivoInvalido) << c.nome;
    }
  }
  // Without the SH requirement the printers of the file are there.
  box_.Write("paf.dat", soPAF);
  auto b = Outro(false);
  b->GravarDadosSH = false;
  ASSERT_NE(b->AchaECF("S1"), nullptr);
  EXPECT_DOUBLE_EQ(b->AchaECF("S1")->ValorGT(), 10);
  EXPECT_EQ(b->IdentPAF().ArquivoListaAutenticados().MD5(), "AB");
}

TEST_F(AAC, ParamsTerminamNaLinhaFim) {
  box_.Write("paf.dat", ComCRC("[PAF]\r\nMD5=\r\n\r\n[Params]\r\nL_0000=a\r\nL_0001=*FIM*\r\nL_0002=c\r\n"));
  auto b = Outro(false);
  b->GravarDadosSH = b->GravarDadosPAF = b->GravarConfigApp = false;
  b->AbrirArquivo();
  ASSERT_EQ(b->Params().Count(), 1);
  EXPECT_EQ(b->Params()[0], "a");
}

// Params lines are keyed with four digits: L_10000 would be cut onto
// L_1000, so reading ends at L_9999 and a longer list is not written.
TEST_F(AAC, ParamsTerminamEmL_9999EMaisNaoSaoGravados) {
  for (const int ultima : {9999, 10000}) {
    SCOPED_TRACE(ultima);
    std::string texto = "[PAF]\r\nMD5=\r\n\r\n[Params]\r\n";
    char linha[32];
    for (int n = 0; n <= ultima; ++n) {
      std::snprintf(linha, sizeof linha, "L_%04d=p\r\n", n);
      texto += linha;
    }
    box_.Write("paf.dat", ComCRC(texto));
    auto b = Outro(false);
    b->GravarDadosSH = b->GravarDadosPAF = b->GravarConfigApp = false;
    const auto inicio = std::chrono::steady_clock::now();
    b->AbrirArquivo();
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
    EXPECT_EQ(b->Params().Count(), 10000);
  }
  auto a = Outro();
  PreencherIdentificacao(*a);
  for (int n = 0; n <= 10000; ++n) a->Params().Add("p");
  try {
    a->GravarArqRegistro();
    FAIL() << "10001 linhas gravadas";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "A lista de chaves L_ excede o limite de 10000 linhas");
  }
}

TEST_F(AAC, LinhaDeImpressoraComDataInvalidaFalhaEMantemALista) {
  auto a = Outro(false);
  PreencherIdentificacao(*a);
  NovoECF(*a, "BE0001", 3, 1500.5);
  a->GravarArqRegistro();
  ASSERT_NE(a->AchaECF("BE0001"), nullptr);

  std::string texto = box_.Read("paf.dat");
  const size_t p = texto.find("20240301143000");
  texto.replace(p, 14, "20241399000000");
  texto = texto.substr(0, texto.rfind("CRC:"));
  box_.Write("paf.dat", ComCRC(texto));
  Envelhecer(5);
  EXPECT_THROW(a->AbrirArquivo(), vero::rtl::EConvertError);
  EXPECT_EQ(a->IdentPAF().ECFsAutorizados().Count(), 1);
}

TEST_F(AAC, ValorQueOArquivoNaoDevolveERecusadoEOArquivoFica) {
  auto a = Outro();
  PreencherIdentificacao(*a);
  a->GravarArqRegistro();
  const std::string antes = box_.Read("paf.dat");
  struct TCaso {
    const char* nome;
    std::function<void(TVozuAAC&)> estragar;
    const char* mensagem;
  };
  const TCaso casos[] = {
      {"nome da SH", [](TVozuAAC& x) { x.IdentPAF().Empresa().RazaoSocial = "SH\r\n[ECFs]"; },
       "Valor com quebra de linha não pode ser gravado em: [SH] Nome"},
      {"linha de parametro", [](TVozuAAC& x) { x.Params().Add("a\nb"); },
       "Valor com quebra de linha não pode ser gravado em: [Params] L_0000"},
      {"serie da impressora", [](TVozuAAC& x) { NovoECF(x, "S\r1", 1, 1); },
       "Valor com quebra de linha não pode ser gravado em: [ECFs] ECF_0000"},
      {"serie com separador", [](TVozuAAC& x) { NovoECF(x, "S|1", 1, 1); },
       "Número de série com \"|\" não pode ser gravado: S|1"},
      {"parametro que encerra a leitura", [](TVozuAAC& x) { x.Params().Add("a"); x.Params().Add("*FIM*"); },
       "Linha de parâmetro \"*FIM*\" não pode ser gravada: L_0001"},
  };
  for (const auto& c : casos) {
    auto b = Outro();
    PreencherIdentificacao(*b);
    c.estragar(*b);
    try {
      b->GravarArqRegistro();
      ADD_FAILURE() << c.nome;
    } catch (const EVozuAAC& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
    EXPECT_EQ(box_.Read("paf.dat"), antes) << c.nome;
  }
}

TEST_F(AAC, ErrosComAsMensagensDoComponente) {
  struct TCaso {
    const char* nome;
    std::function<void()> acao;
    std::string mensagem;
  };
  const std::string faltando = box_.Path("nao-existe.dat");
  const TCaso casos[] = {
      {"ler sem nome", [] { TVozuAAC x; x.AbrirArquivo(); },
       "Nome do Arquivo não Informado em: VozuAAC.NomeArquivoAux"},
      {"gravar sem nome", [] { TVozuAAC x; x.GravarArqRegistro(); },
       "Nome do Arquivo não Informado em: VozuAAC.NomeArquivoAux"},
      {"arquivo inexistente",
       [&] {
         TVozuAAC x;
         x.SetNomeArquivoAux(faltando);
         x.AbrirArquivo();
       },
       "Arquivo Auxiliar Criptografado\r\n\"" + faltando + "\"\r\nnão encontrado"},
      {"SH sem CNPJ",
       [&] {
         auto x = Outro();
         PreencherIdentificacao(*x);
         x->IdentPAF().Empresa().SetCNPJ("");
         x->GravarArqRegistro();
       },
       "SH_RazaoSocial e/ou SH_CNPJ não informados"},
      {"PAF sem versao",
       [&] {
         auto x = Outro();
         PreencherIdentificacao(*x);
         x->IdentPAF().Paf().SetVersao("   ");
         x->GravarArqRegistro();
       },
       "PAF_Nome e/ou PAF_Versao não informados"},
      {"sem chave",
       [&] {
         TVozuAAC x;
         x.SetNomeArquivoAux(arquivo_);
         PreencherIdentificacao(x);
         x.GravarArqRegistro();
       },
       "Chave não informada ou Evento VozuAAC.OnGetChave não programado"},
      {"OnCrypt sem resposta",
       [&] {
         auto x = Outro();
         PreencherIdentificacao(*x);
         x->OnCrypt = [](const std::string&, std::string&) {};
         x->GravarArqRegistro();
       },
       "Evento VozuACC.OnCrypt não informou a resposta"},
      {"OnDeCrypt sem resposta",
       [&] {
         box_.Write("paf.dat", "x");
         auto x = Outro();
         x->OnDeCrypt = [](const std::string&, std::string&) {};
         x->AbrirArquivo();
       },
       "Evento VozuACC.OnDeCrypt não informou a resposta"},
      {"atualizar impressora desconhecida",
       [&] {
         auto x = Outro();
         PreencherIdentificacao(*x);
         x->GravarArqRegistro();
         x->AtualizarGTECF("ZZ9", 10);
       },
       "Erro ao atualivar Valor do G.T.\r\n ECF: ZZ9 não encontrado"},
  };
  for (const auto& c : casos) {
    try {
      c.acao();
      ADD_FAILURE() << c.nome << ": sem erro";
    } catch (const EVozuAAC& e) {
      EXPECT_EQ(e.Message(), c.mensagem) << c.nome;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(faltando));
}

TEST_F(AAC, VerificarGTECF) {
  auto a = Outro();
  PreencherIdentificacao(*a);
  NovoECF(*a, "BE0001", 3, 1500.5);
  a->GravarArqRegistro();

  const struct {
    const char* serie;
    double gt;
    int resultado;
    double gtDepois;
  } casos[] = {
      {"BE0001", 1500.5, 0, 1500.5},
      {"BE0001", 1500.504, 0, 1500.504},
      {" BE0001 ", 1500.5, 0, 1500.5},
      {"BE0001", 1500.51, -2, 1500.5},
      {"BE0001", 0, -2, 1500.5},
      {"BE9999", 10, -1, 10},
  };
  for (const auto& c : casos) {
    auto b = Outro();
    double gt = c.gt;
    EXPECT_EQ(b->VerificarGTECF(c.serie, gt), c.resultado) << c.serie << " " << c.gt;
    EXPECT_DOUBLE_EQ(gt, c.gtDepois) << c.serie << " " << c.gt;
  }
}

TEST_F(AAC, RecomposicaoDoGTSoComADeclaracaoEUmValorNovo) {
  auto a = Outro();
  PreencherIdentificacao(*a);
  NovoECF(*a, "BE0001", 3, 1500.5);
  a->GravarArqRegistro();

  int chamadas = 0;
  a->VerificarRecomporValorGT = [&](const std::string& serie, double& gt) {
    ++chamadas;
    EXPECT_EQ(serie, "BE0001");
    EXPECT_DOUBLE_EQ(gt, 1500.5);
    gt = 2000;
  };
  double gt = 1999.99;
  EXPECT_EQ(a->VerificarGTECF("BE0001", gt), -2);
  EXPECT_EQ(chamadas, 0);

  a->IdentPAF().Paf().RecompoeGT = true;
  gt = 1999.99;
  EXPECT_EQ(a->VerificarGTECF("BE0001", gt), 0);
  EXPECT_EQ(chamadas, 1);
  EXPECT_DOUBLE_EQ(gt, 1500.5);
  auto b = Outro();
  ASSERT_NE(b->AchaECF("BE0001"), nullptr);
  EXPECT_DOUBLE_EQ(b->AchaECF("BE0001")->ValorGT(), 2000);

  // The event giving the stored total back recomposes nothing.
  a->VerificarRecomporValorGT = [](const std::string&, double&) {};
  gt = 1;
  EXPECT_EQ(a->VerificarGTECF("BE0001", gt), -2);
  EXPECT_DOUBLE_EQ(gt, 2000);
}

TEST_F(AAC, RecomposicaoDaImpressoraQuandoOEventoDaUmCRO) {
  auto a = Outro();
  PreencherIdentificacao(*a);
  a->GravarArqRegistro();
  int cro = 0;
  a->VerificarRecomporNumSerie = [&](const std::string& serie, double gt, int32_t& c, int32_t& cni) {
    EXPECT_EQ(serie, "NOVA01");
    EXPECT_DOUBLE_EQ(gt, 321.125);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(cni, 0);
    c = cro;
    cni = 44;
  };
  double gt = 321.125;
  a->IdentPAF().Paf().RecompoeNumSerie = true;
  EXPECT_EQ(a->VerificarGTECF("NOVA01", gt), -1);
  EXPECT_EQ(Outro()->AchaIndiceECF("NOVA01"), -1);

  cro = 5;
  EXPECT_EQ(a->VerificarGTECF("NOVA01", gt), 0);
  auto b = Outro();
  ASSERT_EQ(b->AchaIndiceECF("NOVA01"), 0);
  const TVozuAACECF* e = b->AchaECF("NOVA01");
  EXPECT_EQ(e->CRO, 5);
  EXPECT_EQ(e->CNI, 44);
  EXPECT_DOUBLE_EQ(e->ValorGT(), 321.12);
  EXPECT_NEAR(e->DtHrAtualizado, vero::rtl::Now(), 1.0 / 24);

  a->IdentPAF().Paf().RecompoeNumSerie = false;
  EXPECT_EQ(a->VerificarGTECF("OUTRA", gt), -1);
}

TEST_F(AAC, AtualizarGTECFComTotalIgualNaoGravaNemRegistra) {
  auto a = Outro();
  PreencherIdentificacao(*a);
  NovoECF(*a, "BE0001", 3, 1500.5);
  a->GravarArqRegistro();
  a->ArqLOG = box_.Path("aac.log");
  int gravacoes = 0;
  a->OnAntesGravarArquivo = [&](bool&) { ++gravacoes; };

  a->AtualizarGTECF("BE0001", 1500.499);
  EXPECT_EQ(gravacoes, 0);
  EXPECT_EQ(box_.Read("aac.log").find("AtualizarGTECF"), std::string::npos);

  a->AtualizarGTECF("BE0001", 1234567.891);
  EXPECT_EQ(gravacoes, 1);
  const std::string log = box_.Read("aac.log");
  EXPECT_NE(log.find(" - AtualizarGTECF - NumSerie: BE0001 - De:1.500,50 Para:1.234.567,89\r\n"), std::string::npos)
      << log;
  EXPECT_DOUBLE_EQ(Outro()->AchaECF("BE0001")->ValorGT(), 1234567.89);
}

TEST_F(AAC, AtualizacaoQueNaoChegaAoDiscoNaoValeNaProximaVerificacao) {
  auto a = Outro(false);
  PreencherIdentificacao(*a);
  NovoECF(*a, "BE0001", 1, 10);
  a->GravarArqRegistro();
  const std::string antes = box_.Read("paf.dat");

  a->OnCrypt = [](const std::string&, std::string&) { throw vero::rtl::EWriteError("disco cheio"); };
  EXPECT_THROW(a->AtualizarGTECF("BE0001", 20), vero::rtl::EWriteError);
  EXPECT_EQ(box_.Read("paf.dat"), antes);

  // The file still says 10, and so does the next check.
  double gt = 20;
  EXPECT_EQ(a->VerificarGTECF("BE0001", gt), -2);
  EXPECT_DOUBLE_EQ(gt, 10);
}

TEST_F(AAC, SemGravarTodosOsECFsFicaSoOAtualizado) {
  auto a = Outro();
  PreencherIdentificacao(*a);
  NovoECF(*a, "BE0001", 1, 10);
  NovoECF(*a, "BE0002", 2, 20)->CNI = 9;
  NovoECF(*a, "BE0003", 3, 30);
  a->GravarArqRegistro();
  a->GravarTodosECFs = false;
  a->AtualizarGTECF("BE0002", 25);

  auto b = Outro(true);
  b->AbrirArquivo();
  ASSERT_EQ(b->IdentPAF().ECFsAutorizados().Count(), 1);
  const TVozuAACECF* e = b->IdentPAF().ECFsAutorizados()[0];
  EXPECT_EQ(e->NumSerie, "BE0002");
  EXPECT_EQ(e->CRO, 2);
  EXPECT_EQ(e->CNI, 9);
  EXPECT_DOUBLE_EQ(e->ValorGT(), 25);
}

TEST_F(AAC, RelidoSoQuandoOArquivoMudaNoDisco) {
  auto a = Outro();
  PreencherIdentificacao(*a);
  NovoECF(*a, "BE0001", 1, 10);
  a->GravarArqRegistro();

  auto b = Outro();
  ASSERT_NE(b->AchaECF("BE0001"), nullptr);
  int leituras = 0;
  b->OnDepoisAbrirArquivo = [&](TVozuAAC&) { ++leituras; };

  // Another process adds a printer but the time stays: not read again.
  const auto hora = std::filesystem::last_write_time(arquivo_);
  NovoECF(*a, "BE0002", 2, 20);
  a->GravarArqRegistro();
  std::filesystem::last_write_time(arquivo_, hora);
  EXPECT_EQ(b->AchaECF("BE0002"), nullptr);
  EXPECT_EQ(leituras, 0);

  Envelhecer(3);
  EXPECT_NE(b->AchaECF("BE0002"), nullptr);
  EXPECT_EQ(leituras, 1);
  EXPECT_EQ(b->AchaIndiceECF("BE0002"), 1);
  EXPECT_EQ(leituras, 1);
}

TEST_F(AAC, BAKGuardaOArquivoAnteriorESemSobrasTemporarias) {
  auto a = Outro();
  PreencherIdentificacao(*a);
  NovoECF(*a, "BE0001", 1, 10);
  a->GravarArqRegistro();
  EXPECT_FALSE(std::filesystem::exists(box_.Path("paf.bak")));
  const std::string primeiro = box_.Read("paf.dat");

  a->AtualizarGTECF("BE0001", 11);
  EXPECT_EQ(box_.Read("paf.bak"), primeiro);
  const std::string segundo = box_.Read("paf.dat");
  EXPECT_NE(segundo, primeiro);

  a->AtualizarGTECF("BE0001", 12);
  EXPECT_EQ(box_.Read("paf.bak"), segundo);

  a->CriarBAK = false;
  a->AtualizarGTECF("BE0001", 13);
  EXPECT_EQ(box_.Read("paf.bak"), segundo);

  std::vector<std::string> nomes;
  for (const auto& e : std::filesystem::directory_iterator(box_.Dir())) nomes.push_back(e.path().filename());
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{"paf.bak", "paf.dat"}));

  // The backup reads as a file of its own.
  auto b = Outro();
  b->SetNomeArquivoAux(box_.Path("paf.bak"));
  EXPECT_DOUBLE_EQ(b->AchaECF("BE0001")->ValorGT(), 11);
}

TEST_F(AAC, EventosAntesPodemCancelar) {
  auto a = Outro();
  PreencherIdentificacao(*a);
  a->ArqLOG = box_.Path("aac.log");
  a->OnAntesGravarArquivo = [](bool& c) { c = false; };
  int depois = 0;
  a->OnDepoisGravarArquivo = [&](TVozuAAC&) { ++depois; };
  a->GravarArqRegistro();
  EXPECT_FALSE(std::filesystem::exists(arquivo_));
  EXPECT_EQ(depois, 0);

  a->OnAntesGravarArquivo = nullptr;
  a->GravarArqRegistro();
  EXPECT_EQ(depois, 1);

  a->OnAntesAbrirArquivo = [](bool& c) { c = false; };
  a->IdentPAF().Empresa().RazaoSocial = "mudou";
  a->AbrirArquivo();
  EXPECT_EQ(a->IdentPAF().Empresa().RazaoSocial, "mudou");

  const std::string log = box_.Read("aac.log");
  const std::regex linha(R"(^\d\d/\d\d \d\d:\d\d:\d\d:\d\d\d - (.*)\r?$)");
  std::vector<std::string> textos;
  std::istringstream in(log);
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(l, m, linha)) << l;
    textos.push_back(m[1]);
  }
  EXPECT_EQ(textos, (std::vector<std::string>{"GravarArqRegistro", "GravarArqRegistro abortado", "GravarArqRegistro",
                                              "AbrirArquivo", "AbrirArquivo abortado"}));
}

TEST_F(AAC, AchaECFRegistraABuscaNoLog) {
  auto a = Outro();
  PreencherIdentificacao(*a);
  NovoECF(*a, "BE0001", 1, 10);
  a->GravarArqRegistro();
  a->ArqLOG = box_.Path("aac.log");
  EXPECT_NE(a->AchaECF("BE0001"), nullptr);
  EXPECT_EQ(a->AchaECF("be0001"), nullptr);
  const std::string log = box_.Read("aac.log");
  EXPECT_NE(log.find(" - AchaECF( BE0001 )\r\n"), std::string::npos);
  EXPECT_NE(log.find(" -   Ok\r\n"), std::string::npos);
  EXPECT_NE(log.find(" - AchaECF( be0001 )\r\n"), std::string::npos);
  EXPECT_NE(log.find(" -   Falha\r\n"), std::string::npos);
  // AchaIndiceECF compares exactly, without trimming.
  EXPECT_EQ(a->AchaIndiceECF(" BE0001"), -1);
  EXPECT_NE(a->AchaECF(" BE0001"), nullptr);
}

class AACNome : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("VERO_HOME", box_.Dir().c_str(), 1); }
  void TearDown() override { ::unsetenv("VERO_HOME"); }
  TToolSandbox box_{"vero-aac-home"};
};

TEST_F(AACNome, NomeSemPastaFicaNaPastaDoPrograma) {
  const struct {
    std::string nome;
    std::string completo;
    std::string bak;
  } casos[] = {
      {"paf.dat", box_.DirWithSlash() + "paf.dat", box_.DirWithSlash() + "paf.bak"},
      {"/var/lib/vero/paf.dat", "/var/lib/vero/paf.dat", "/var/lib/vero/paf.bak"},
      {"dados/paf.dat", "dados/paf.dat", "dados/paf.bak"},
      {"C:\\PAF\\paf.dat", "C:\\PAF\\paf.dat", "C:\\PAF\\paf.bak"},
      {"", "", ""},
  };
  for (const auto& c : casos) {
    TVozuAAC a;
    a.SetNomeArquivoAux(c.nome);
    EXPECT_EQ(a.NomeArquivoAux(), c.nome);
    EXPECT_EQ(a.NomeCompleto(), c.completo) << c.nome;
    EXPECT_EQ(a.NomeArquivoBAK(), c.bak) << c.nome;
  }
  TVozuAAC a;
  a.SetNomeArquivoAux("paf.dat");
  ComChave(a);
  PreencherIdentificacao(a);
  a.GravarArqRegistro();
  EXPECT_TRUE(std::filesystem::exists(box_.Path("paf.dat")));
}

}  // namespace
