// Itaú (341): numbering and barcode against the published vectors and the
// rule itself, a title due after the factor restart, the nosso-número
// length around return reads, and the occurrence and reason tables both
// ways for both layouts.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoItau.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/core/IndiceCNAB.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TI = TVozuBancoItau;

// Modulo 10 from the right with weights 2, 1, 2, ...; a product above 9
// counts as the sum of its digits; 10 minus the remainder, 10 being 0.
std::string DigitoPelaRegra(const std::string& base) {
  int soma = 0, peso = 2;
  for (auto it = base.rbegin(); it != base.rend(); ++it) {
    const int p = (*it - '0') * peso;
    soma += p / 10 + p % 10;
    peso = 3 - peso;
  }
  return std::to_string((10 - soma % 10) % 10);
}

// The barcode's own check digit by modulo 11, weights 2 to 9.
char DigitoGeral(const std::string& barras) {
  const std::string semDigito = barras.substr(0, 4) + barras.substr(5);
  int soma = 0, peso = 2;
  for (auto it = semDigito.rbegin(); it != semDigito.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  return static_cast<char>('0' + ((d == 0 || d > 9) ? 1 : d));
}

class Itau : public ::testing::Test {
 protected:
  Itau() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetAgencia("0057");
    c->SetConta("72192");
    c->ContaDigito = "0";
  }
  TI& Banco() { return *static_cast<TI*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(carteira);
    t->SetNossoNumero(nossoNumero);
    t->SetVencimento(EncodeDate(2025, 3, 1));
    t->SetValorDocumento(Currency::FromDouble(300));
    return t;
  }
  TVidoZizave boleto;
};

TEST_F(Itau, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 341);
  EXPECT_EQ(boleto.Banco()->Digito(), 7);
  EXPECT_EQ(boleto.Banco()->Nome(), "BANCO ITAU SA");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 8);
  EXPECT_NE(dynamic_cast<TI*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobItau).Classe, "TVozuBancoItau");
  EXPECT_EQ(Banco().ReservadoHeaderArquivo(), std::string(54, ' ') + "000" + std::string(12, ' '));
  EXPECT_EQ(Banco().FormataConvenio(20), std::string(20, ' '));
  EXPECT_EQ(Banco().FormataDigitoAgenciaConta(), "0");
  boleto.Cedente()->ContaDigito = "";
  EXPECT_EQ(Banco().FormataDigitoAgenciaConta(), "0");
}

TEST_F(Itau, VetoresPublicados) {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/boleto/boleto_vectors.json");
  ASSERT_TRUE(f);
  int vistos = 0, listada = 0;
  for (const auto& v : nlohmann::json::parse(f)) {
    if (v["bank_code"] != "341") continue;
    ++vistos;
    const auto& conta = v["account"];
    const auto& e = v["inputs"];
    boleto.Cedente()->SetAgencia(conta["Agencia"].get<std::string>());
    boleto.Cedente()->SetConta(conta["Conta"].get<std::string>());
    boleto.Cedente()->ContaDigito = conta["DigitoConta"].get<std::string>();
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(conta["CarteiraPadrao"].get<std::string>());
    t->SetNossoNumero(e["nossoNumero"].get<std::string>());
    const std::string dia = e["anoMesDia"];
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));
    const std::string id = v["id"];
    if (t->Carteira() == "112") {
      // Upstream computes 112's digit over branch, account and its digit
      // too; ours leaves them out as for every listed carteira, so only
      // that digit and the barcode's own digit differ.
      ++listada;
      const std::string digito = DigitoPelaRegra("112" + t->GetNossoNumero());
      std::string campo = v["campo_livre"];
      campo[11] = digito[0];
      EXPECT_EQ(Banco().ComporCampoLivre(t), campo) << id;
      EXPECT_NE(campo, v["campo_livre"].get<std::string>()) << id;
      const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
      EXPECT_EQ(barras.substr(0, 4) + barras.substr(5, 14), v["barcode"].get<std::string>().substr(0, 4) +
                                                                v["barcode"].get<std::string>().substr(5, 14)) << id;
      EXPECT_EQ(barras.substr(19), campo) << id;
      EXPECT_EQ(barras[4], DigitoGeral(barras)) << id;
      std::string impresso = e["nossoNumeroFormatado"];
      impresso.back() = digito[0];
      EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), impresso) << id;
      continue;
    }
    EXPECT_EQ(Banco().ComporCampoLivre(t), v["campo_livre"]) << id;
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, v["barcode"]) << id;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"]) << id;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), e["nossoNumeroFormatado"]) << id;
  }
  EXPECT_EQ(vistos, 27);
  EXPECT_EQ(listada, 9);
}

TEST_F(Itau, DigitoDoNossoNumeroPelaRegra) {
  struct Caso {
    const char *carteira, *nosso, *digito, *impresso;
  };
  // Carteira 112 leaves branch and account out, 109 takes them in; a
  // numeric carteira is stored in three digits and still counts as listed.
  for (const Caso& c : {Caso{"109", "98712345", "8", "109/98712345-8"}, Caso{"112", "1", "1", "112/00000001-1"},
                        Caso{"0112", "1", "1", "112/00000001-1"}, Caso{"109", "1", "", "109/00000001-"}}) {
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    const std::string esperado =
        *c.digito ? c.digito
                  : DigitoPelaRegra("0057" "72192" "109" "00000001");
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), esperado) << c.carteira << c.nosso;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), std::string(c.impresso) + (*c.digito ? "" : esperado));
  }
  EXPECT_NE(boleto.Banco()->DigitoNossoNumero(Titulo("109", "1")), boleto.Banco()->DigitoNossoNumero(Titulo("112", "1")));
  for (int n = 1; n <= 300; ++n) {
    TVozuTitulo* a = Titulo("109", std::to_string(n * 7919));
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(a), DigitoPelaRegra("0057721921090" + a->GetNossoNumero().substr(1)))
        << n;
    TVozuTitulo* b = Titulo("175", std::to_string(n * 104729));
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(b), DigitoPelaRegra("0057" "72192" "175" + b->GetNossoNumero())) << n;
    TVozuTitulo* c = Titulo("126", std::to_string(n * 31));
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(c), DigitoPelaRegra("126" + c->GetNossoNumero())) << n;
  }
}

TEST_F(Itau, CampoLivreECodigoDeBarrasApos2025) {
  TVozuTitulo* t = Titulo("109", "98712345");
  EXPECT_EQ(Banco().ComporCampoLivre(t), "1099871234580057721920000");
  EXPECT_EQ(Banco().FormataCodigoCedente(t), "0057/72192-0");
  // 2025-03-01 is 7 days into the restarted factor.
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(barras.substr(0, 4), "3419");
  EXPECT_EQ(barras.substr(5, 4), "1007");
  EXPECT_EQ(barras.substr(9, 10), "0000030000");
  EXPECT_EQ(barras.substr(19), "1099871234580057721920000");
  EXPECT_EQ(barras[4], DigitoGeral(barras));
}

TEST_F(Itau, CodigosDaRemessaEDoTitulo) {
  struct Especie {
    const char* especie;
    L layout;
    const char* codigo;
  };
  for (const Especie& c : {Especie{"dm", L::c240, "01"}, Especie{"dm", L::c400, "99"}, Especie{" DM ", L::c240, "99"},
                           Especie{" DM ", L::c400, "01"}, Especie{"CTR", L::c240, "06"}, Especie{"CTR", L::c400, "99"},
                           Especie{"CT", L::c400, "06"}, Especie{"CT", L::c240, "99"}, Especie{"BDP", L::c240, "18"},
                           Especie{"BDP", L::c400, "99"}, Especie{"PS", L::c400, "17"}}) {
    boleto.LayoutRemessa = c.layout;
    TVozuTitulo* t = Titulo("109", "1");
    t->EspecieDoc = c.especie;
    EXPECT_EQ(Banco().CodigoEspecieDoc(t), c.codigo) << c.especie;
  }
  struct Protesto {
    int diasProtesto;
    TVozuTipoDiasIntrucao tipo;
    int diasNegativacao;
    const char *instrucao, *codigo, *instrucaoDepois;
  };
  using D = TVozuTipoDiasIntrucao;
  for (const Protesto& c : {Protesto{5, D::diCorridos, 0, "", "81", "81"}, Protesto{5, D::diUteis, 0, "0", "82", "82"},
                            Protesto{0, D::diCorridos, 3, "00", "66", "66"}, Protesto{5, D::diCorridos, 0, "07", "81", "07"},
                            Protesto{0, D::diCorridos, 0, "", "", ""}, Protesto{-1, D::diCorridos, 0, "", "", ""}}) {
    TVozuTitulo* t = Titulo("109", "1");
    if (c.diasProtesto != 0) t->SetDataProtesto(t->Vencimento() + c.diasProtesto);
    t->SetTipoDiasProtesto(c.tipo);
    if (c.diasNegativacao != 0) t->SetDataNegativacao(t->Vencimento() + c.diasNegativacao);
    t->Instrucao1 = c.instrucao;
    EXPECT_EQ(Banco().CodigoProtestoBaixa(t), c.codigo) << c.diasProtesto << c.instrucao;
    EXPECT_EQ(t->Instrucao1, c.instrucaoDepois) << c.diasProtesto << c.instrucao;
  }
  TVozuTitulo* t = Titulo("109", "1");
  t->Sacado()->Pessoa = TVozuPessoa::pJuridica;
  EXPECT_EQ(Banco().CodigoTipoSacado(t), "2");
  t->Sacado()->Pessoa = TVozuPessoa::pOutras;
  EXPECT_EQ(Banco().CodigoTipoSacado(t), "9");
  t->SetDataProtesto(t->Vencimento() + 4);
  t->SetDiasDeProtesto(4);
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnNaoProtestar;
  Banco().DefinirProtestoNegativacao(t);
  EXPECT_EQ(Banco().DataProtestoNegativacao, 0);
  EXPECT_EQ(Banco().DiasProtestoNegativacao, "0");
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnProtestarCorrido;
  Banco().DefinirProtestoNegativacao(t);
  EXPECT_EQ(Banco().DataProtestoNegativacao, t->Vencimento() + 4);
  EXPECT_EQ(Banco().DiasProtestoNegativacao, "4");
}

std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::stringstream ss(texto);
  std::string l;
  while (std::getline(ss, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    linhas.push_back(l);
  }
  return linhas;
}

// Puts text at 1-based position de of the line.
void Por(std::string& linha, int de, const std::string& texto) { linha.replace(static_cast<size_t>(de - 1), texto.size(), texto); }

const std::string kRetornoItau = kCnab + "/andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cnab400-itau.ret";

// CPF (11) or CNPJ (14) check digits by modulo 11.
bool DocumentoValido(const std::string& numero) {
  if (numero.find_first_not_of("0123456789") != std::string::npos) return false;
  if (numero.find_first_not_of('0') == std::string::npos) return false;
  const bool cpf = numero.size() == 11;
  auto digito = [&](size_t n) {
    int soma = 0, peso = 2;
    for (size_t i = n; i-- > 0;) {
      soma += (numero[i] - '0') * peso;
      peso = cpf ? peso + 1 : (peso == 9 ? 2 : peso + 1);
    }
    const int r = soma % 11;
    return static_cast<char>('0' + (r < 2 ? 0 : 11 - r));
  };
  const size_t n = numero.size();
  return (n == 11 || n == 14) && digito(n - 2) == numero[n - 2] && digito(n - 1) == numero[n - 1];
}

TEST_F(Itau, RetornosDoIndice) {
  int lidos = 0, recusados = 0;
  std::map<std::string, std::vector<std::string>> resumo;
  for (const Linha& l : LerIndice()) {
    if (l.bankCode != "341" || l.remessaRetorno != "retorno") continue;
    ++lidos;
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
    b.LeCedenteRetorno = true;
    b.NomeArqRetorno = kCnab + "/" + l.path;
    const std::vector<std::string> arquivo = Linhas(LerArquivo(b.NomeArqRetorno));
    // The assignor's setter refuses a tax number with wrong check digits.
    const std::string inscricao = arquivo[1].substr(1, 2) == "01" ? arquivo[1].substr(6, 11) : arquivo[1].substr(3, 14);
    if (!DocumentoValido(inscricao)) {
      ++recusados;
      EXPECT_THROW(b.LerRetorno(), vero::rtl::Exception) << l.path;
      continue;
    }
    ASSERT_NO_THROW(b.LerRetorno()) << l.path;
    ASSERT_EQ(b.ListadeBoletos()->Count(), Detalhes(l)) << l.path;
    EXPECT_EQ(b.Cedente()->Agencia(), vero::rtl::Trim(arquivo[0].substr(26, 4))) << l.path;
    std::vector<std::string> detalhes;
    for (const std::string& linha : arquivo)
      if (!linha.empty() && linha[0] == '1') detalhes.push_back(linha);
    std::vector<std::string>& titulos = resumo[l.path];
    for (int i = 0; i < b.ListadeBoletos()->Count(); ++i) {
      TVozuTitulo* t = b.ListadeBoletos()->GetObject(i);
      const std::string& d = detalhes[static_cast<size_t>(i)];
      EXPECT_EQ(t->GetNossoNumero(), d.substr(85, 8)) << l.path << " " << i;
      EXPECT_EQ(t->Carteira(), d.substr(82, 3)) << l.path << " " << i;
      EXPECT_EQ(t->ValorDocumento().Raw(), std::stoll(d.substr(152, 13)) * 100) << l.path << " " << i;
      EXPECT_EQ(t->ValorRecebido.Raw(), std::stoll(d.substr(253, 13)) * 100) << l.path << " " << i;
      EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, b.Banco()->BancoClass()->TipoOcorrenciaDoCodigo(std::stoi(d.substr(108, 2))));
      const int dia = std::stoi(d.substr(110, 2)), mes = std::stoi(d.substr(112, 2)), ano = std::stoi(d.substr(114, 2));
      EXPECT_EQ(t->DataOcorrencia, EncodeDate(2000 + ano, mes, dia)) << l.path << " " << i;
      EXPECT_EQ(t->CodigoLiquidacao, d.substr(392, 2)) << l.path << " " << i;
      titulos.push_back(t->GetNossoNumero() + "|" + std::to_string(t->ValorDocumento().Raw()) + "|" +
                        std::to_string(static_cast<int>(t->OcorrenciaOriginal()->Tipo)) + "|" +
                        std::to_string(t->DataOcorrencia));
    }
    if (!l.duplicateOf.empty() && resumo.count(l.duplicateOf) != 0) {
      EXPECT_EQ(titulos, resumo[l.duplicateOf]) << l.path;
    }
  }
  EXPECT_EQ(lidos, 8);
  EXPECT_EQ(recusados, 5);
}

// A synthetic file: header, the given details, trailer.
std::string Retorno(const std::vector<std::string>& detalhes, bool trailer = true) {
  std::string cabecalho(400, ' ');
  Por(cabecalho, 1, "02RETORNO01COBRANCA");
  Por(cabecalho, 27, "005700721920");
  Por(cabecalho, 47, "CEDENTE DE TESTE");
  Por(cabecalho, 77, "341BANCO ITAU SA");
  Por(cabecalho, 95, "010325");
  Por(cabecalho, 109, "00077");
  Por(cabecalho, 114, "030325");
  std::string texto = cabecalho + "\r\n";
  for (const std::string& d : detalhes) texto += d + "\r\n";
  if (trailer) texto += "9" + std::string(399, ' ') + "\r\n";
  return texto;
}

std::string Detalhe(const char* ocorrencia) {
  std::string d(400, ' ');
  Por(d, 1, "10212345678000195");
  Por(d, 83, "10900000123");
  Por(d, 109, ocorrencia);
  Por(d, 111, "020325");
  Por(d, 147, "150325");
  Por(d, 153, "0000000012345");
  Por(d, 174, "10");
  Por(d, 296, "000000");
  Por(d, 302, "0000");
  Por(d, 378, "00000000");
  return d;
}

TEST_F(Itau, LeitorDoRetorno400) {
  boleto.LeCedenteRetorno = true;
  struct Caso {
    const char* ocorrencia;
    int de;
    const char* motivos;
    std::vector<std::string> codigos, textos;
  };
  for (const Caso& c : {
           Caso{"06", 378, "00050012", {"05", "12"}, {"05 - Outros Motivos", "12 - Outros Motivos"}},
           Caso{"57", 302, "1156", {"1156"}, {"NÃO PROTESTAR"}},
           Caso{"57", 302, "0000", {}, {}},
           Caso{"03", 378, "04000000", {"04"}, {"ESTADO -SIGLA DO ESTADO INVÁLIDA"}},
           Caso{"57", 378, "11000000", {}, {}},
       }) {
    std::string d = Detalhe(c.ocorrencia);
    Por(d, c.de, c.motivos);
    std::istringstream entrada(Retorno({d}));
    boleto.LerRetorno(entrada);
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(t->MotivoRejeicaoComando, c.codigos) << c.ocorrencia << c.motivos;
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, c.textos) << c.ocorrencia << c.motivos;
  }
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->GetNossoNumero(), "00000123");
  EXPECT_EQ(t->Carteira(), "109");
  EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 3, 15));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(123.45));
  EXPECT_EQ(t->EspecieDoc, "DV");
  EXPECT_EQ(t->DataCredito, 0);
  EXPECT_EQ(boleto.NumeroArquivo, 77);
  EXPECT_EQ(boleto.DataCreditoLanc, EncodeDate(2025, 3, 3));
  EXPECT_EQ(boleto.Cedente()->CNPJCPF(), "12.345.678/0001-95");

  // A PIX record before any detail changes nothing; after one it fills the last title.
  std::string pix(400, ' ');
  Por(pix, 1, "3EMV-DO-PIX");
  // The one before carries the assignor's tax number where a detail would.
  std::string pixAntes(400, ' ');
  Por(pixAntes, 1, "30212345678000195");
  std::istringstream comPix(Retorno({pixAntes, Detalhe("02"), pix}));
  boleto.LerRetorno(comPix);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->GetQrCode()->emv, "EMV-DO-PIX");
  // Without its trailer the last detail is not read.
  std::istringstream semTrailer(Retorno({Detalhe("02")}, false));
  boleto.LerRetorno(semTrailer);
  EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);

  EXPECT_EQ(TI::EspecieDocDoCodigo400(0), "99");
  EXPECT_EQ(TI::EspecieDocDoCodigo400(17), "PS");
  EXPECT_EQ(TI::DescricaoCodigoLiquidacao(" bl "), "ITAÚ BANKLINE");
  EXPECT_EQ(TI::DescricaoCodigoLiquidacao("ZZ"), "");

  // Another bank's file, and a header alone.
  boleto.NomeArqRetorno = "x.ret";
  std::string outro = Retorno({Detalhe("02")});
  outro.replace(76, 3, "237");
  try {
    boleto.Banco()->BancoClass()->ProcessarRetorno400(Linhas(outro));
    ADD_FAILURE();
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "x.retnão é um arquivo de retorno do BANCO ITAU SA");
  }
  EXPECT_THROW(boleto.Banco()->BancoClass()->ProcessarRetorno400({Linhas(outro)[0].replace(76, 3, "341")}), EVidoZizave);
}

TEST_F(Itau, TamanhoDoNossoNumeroVoltaAOitoAposRetorno) {
  std::string d = Detalhe("06");
  Por(d, 86, "000001237");
  const std::string texto = Retorno({d});
  for (bool completo : {true, false}) {
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
    b.LeCedenteRetorno = true;
    b.LerNossoNumeroCompleto = completo;
    std::istringstream entrada(texto);
    b.LerRetorno(entrada);
    ASSERT_EQ(b.ListadeBoletos()->Count(), 1);
    EXPECT_EQ(b.ListadeBoletos()->GetObject(0)->GetNossoNumero(), completo ? "000001237" : "00000123");
    EXPECT_EQ(b.Banco()->TamanhoMaximoNossoNum(), 8) << completo;
    // A later title is numbered with 8 digits again.
    TVozuTitulo* t = b.CriarTituloNaLista();
    t->SetNossoNumero("1");
    EXPECT_EQ(t->GetNossoNumero(), "00000001");
    // Also when the read fails: widened by a line read, then another
    // assignor's file.
    auto* banco = static_cast<TI*>(b.Banco()->BancoClass());
    EXPECT_EQ(banco->LerNossoNumeroRetorno(d), completo ? "000001237" : "00000123");
    EXPECT_EQ(b.Banco()->TamanhoMaximoNossoNum(), completo ? 9 : 8);
    b.LeCedenteRetorno = false;
    b.Cedente()->SetAgencia("9999");
    std::istringstream outra(texto);
    EXPECT_THROW(b.LerRetorno(outra), EVidoZizave);
    EXPECT_EQ(b.Banco()->TamanhoMaximoNossoNum(), 8) << completo;
  }
}

// Every written row of both layouts answers both ways; codes another row
// of the layout shadows are left to the table of cases below.
TEST_F(Itau, OcorrenciasDeRetornoNosDoisSentidos) {
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (TTabelaOcorrenciasCNAB tabela : {TI::OcorrenciasRetorno(layout), TI::OcorrenciasRetornoComuns()}) {
      for (const TOcorrenciaCNAB& o : tabela) {
        if (o.Sentido == TSentidoOcorrenciaCNAB::Leitura) continue;
        const bool sombreado = tabela.data() == TI::OcorrenciasRetornoComuns().data() &&
                               OcorrenciaDoCodigo(TI::OcorrenciasRetorno(layout), o.Codigo) != nullptr;
        if (!sombreado) {
          EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(o.Codigo), o.Tipo) << o.Codigo;
        }
        EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(o.Tipo), ZerosEsquerda(o.Codigo, 2)) << o.Codigo;
        EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(o.Tipo), o.Texto) << o.Codigo;
        EXPECT_EQ(o.Texto.substr(0, 3), ZerosEsquerda(o.Codigo, 2) + "-");
      }
    }
  }
  EXPECT_EQ(TI::OcorrenciasRetornoComuns().size(), 72u);

  struct Caso {
    L layout;
    int codigo;
    T tipo;
    const char *codigoDoTipo, *texto;
  };
  for (const Caso& c : {
           Caso{L::c400, 7, T::toRetornoLiquidadoParcialmente, "07", "07-Liquidação Parcial – Cobrança Inteligente"},
           Caso{L::c240, 7, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
           Caso{L::c400, 74, T::toRetornoConfRecPedidoNegativacao, "02", "02-Entrada Confirmada"},
           Caso{L::c400, 75, T::toRetornoConfEntradaNegativacao, "02", "02-Entrada Confirmada"},
           Caso{L::c240, 74, T::toRetornoInstrucaoNegativacaoExpressaRejeitada, "74",
                "74-Instrução de Negativação Expressa Rejeitada"},
           Caso{L::c240, 94, T::toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "94",
                "94-Confirma Recebimento de Instrução de não Negativar"},
           Caso{L::c400, 94, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
           Caso{L::c400, 0, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
           Caso{L::c240, 99, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
           Caso{L::c400, 80, T::toRetornoConfEntradaNegativacaoExpressaTarifa, "80",
                "80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
       }) {
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.tipo), c.codigoDoTipo) << c.codigo;
    EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  // In CNAB 400 the two negativation kinds of 74 and 75 still write them.
  boleto.LayoutRemessa = L::c400;
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoInstrucaoNegativacaoExpressaRejeitada), "74");
  EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoInstrucaoNegativacaoExpressaRejeitada),
            "74-Instrução de Negativação Expressa Rejeitada");
  boleto.LayoutRemessa = L::c240;
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoLiquidadoParcialmente), "02");
}

TEST_F(Itau, OcorrenciasDeRemessaNosDoisSentidos) {
  struct Caso {
    T tipo;
    const char *c240, *c400;
  };
  for (const Caso& c : {Caso{T::toRemessaRegistrar, "01", "01"}, Caso{T::toRemessaBaixar, "02", "02"},
                        Caso{T::toRemessaSustarProtesto, "18", "18"},
                        Caso{T::toRemessaCancelarInstrucaoProtesto, "10", "01"},
                        Caso{T::toRemessaProtestar, "01", "09"}, Caso{T::toRemessaNaoProtestar, "01", "10"},
                        Caso{T::toRemessaAlterarVencSustarProtesto, "01", "37"},
                        Caso{T::toRemessaHibrido, "01", "71"}, Caso{T::toRemessaExcluirSacadorAvalista, "01", "01"},
                        Caso{T::toRemessaAlterarOutrosDados, "01", "01"}}) {
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(c.tipo), c.c240) << c.c400;
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(c.tipo), c.c400) << c.c240;
  }
  // The same for both layouts; 18, 10 and 37 read back as kinds other than
  // the ones that write them.
  const std::vector<std::pair<int, T>> lidos = {
      {0, T::toRemessaRegistrar},        {1, T::toRemessaRegistrar},
      {3, T::toRemessaRegistrar},        {2, T::toRemessaBaixar},
      {9, T::toRemessaProtestar},        {10, T::toRemessaCancelarInstrucaoProtesto},
      {18, T::toRemessaCancelarInstrucaoProtestoBaixa}, {30, T::toRemessaExcluirSacadorAvalista},
      {37, T::toRemessaAlterarVencimentoSustarProtesto}, {49, T::toRemessaAlterarOutrosDados},
      {71, T::toRemessaHibrido}};
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const auto& [codigo, tipo] : lidos) EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(codigo), tipo) << codigo;
  }
}

TEST_F(Itau, TextosDosMotivos) {
  // Every reason of the table answers for its kind and numeric code.
  int linhas = 0;
  for (const TMotivoCNAB& m : TI::Motivos()) {
    ++linhas;
    EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(m.Tipo, std::stoi(std::string(m.Codigo))), m.Texto) << m.Codigo;
  }
  EXPECT_EQ(linhas, 335);
  struct Caso {
    T tipo;
    int codigo;
    const char* texto;
  };
  for (const Caso& c : {
           Caso{T::toRetornoEntradaRejeitadaCarne, 4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
           Caso{T::toRetornoRegistroRecusado, 4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
           Caso{T::toRetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
           Caso{T::toRetornoInstrucaoCancelada, 11, "11 - Outros Motivos"},
           Caso{T::toRetornoLiquidado, 3, "03 - Outros Motivos"},
           Caso{T::toRetornoAlegacaoDoSacado, 1234, "12 - Outros Motivos"},
           Caso{T::toRetornoRegistroConfirmado, 0, "00 - Outros Motivos"},
           Caso{T::toRetornoChequeDevolvido, 12,
                "CHEQUE SEM FUNDOS - SEGUNDA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO "},
           Caso{T::toRetornoBaixaRejeitada, 11, "PAGO ATRAVÉS DO SISPAG POR CRÉDITO EM C/C E NÃO BAIXADO"},
       }) {
    EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(c.tipo, c.codigo), c.texto) << c.codigo;
  }
  const std::string universal = boleto.Banco()->DescricaoMotivoRejeicao(T::toRetornoChequeDevolvido, 35);
  EXPECT_NE(universal.find("(\"CHEQUE UNIVERSAL\")"), std::string::npos);
}

TEST_F(Itau, RemessaRecusadaSemArquivoAteHaverRegistros) {
  Titulo("109", "12345678");
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("vero-itau-remessa-" + std::to_string(::getpid()));
  std::filesystem::remove_all(pasta);
  std::filesystem::create_directories(pasta);
  boleto.DirArqRemessa = pasta.string();
  for (const auto layout : {L::c400, L::c240}) {
    boleto.LayoutRemessa = layout;
    try {
      boleto.GerarRemessa(1);
      ADD_FAILURE() << "a remittance in the base layout was written";
    } catch (const EVidoZizave& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Remessa CNAB") + (layout == L::c400 ? "400" : "240") +
                                           " do BANCO ITAU SA ainda não disponível");
    }
    EXPECT_TRUE(std::filesystem::is_empty(pasta));
  }
  std::filesystem::remove_all(pasta);
}

}  // namespace
}  // namespace vero::boleto::teste
