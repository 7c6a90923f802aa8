// Banco do Brasil (001): the nosso número with the agreement and its digit,
// the free field and barcode against the published vectors and the layout's
// worked cases, the printed fields, the occurrence and reason tables of
// both layouts, the CNAB 400 and 240 remittance records field by field, and
// remittances read back through returns built from them.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "boleto/banks/VozuBancoBrasil.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/core/IndiceCNAB.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TB = TVozuBancoBrasil;

// The remainder of the weighted sum, weights 9 down to 2 from the right;
// 10 is written X.
std::string DigitoPelaRegra(const std::string& numero) {
  int soma = 0, peso = 9;
  for (auto it = numero.rbegin(); it != numero.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 2 ? 9 : peso - 1;
  }
  const int r = soma % 11;
  return r < 10 ? std::to_string(r) : "X";
}

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const EVidoZizave& e) {
    return e.Message();
  }
  return "";
}

class BancoBrasil : public ::testing::Test {
 protected:
  BancoBrasil() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoBrasil);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("12345");
    c->ContaDigito = "6";
  }
  TB& Banco() { return *static_cast<TB*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& convenio, const std::string& carteira, const std::string& nosso) {
    boleto.Cedente()->Convenio = convenio;
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(carteira);
    t->SetNossoNumero(nosso);
    t->SetVencimento(EncodeDate(2025, 3, 1));
    t->SetValorDocumento(Currency::FromDouble(100));
    return t;
  }
  TVidoZizave boleto;
};

TEST_F(BancoBrasil, TresTiposUmaClasse) {
  for (TVozuTipoCobranca tipo : {TVozuTipoCobranca::cobBancoDoBrasil, TVozuTipoCobranca::cobBancoDoBrasilAPI,
                                 TVozuTipoCobranca::cobBancoDoBrasilWS}) {
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(tipo);
    EXPECT_NE(dynamic_cast<TB*>(b.Banco()->BancoClass()), nullptr);
    EXPECT_EQ(b.Banco()->Numero(), 1);
    EXPECT_EQ(b.Banco()->Digito(), 9);
    EXPECT_EQ(b.Banco()->Nome(), "Banco do Brasil");
    EXPECT_EQ(b.Banco()->TamanhoConta(), 12);
    EXPECT_EQ(b.Banco()->CodigosMoraAceitos(), "123");
  }
}

TEST_F(BancoBrasil, VetoresPublicados) {
  int vistos = 0, inconsistentes = 0, semNumero = 0;
  for (const auto& v : VetoresDoBanco("001")) {
    ++vistos;
    const auto& e = v["inputs"];
    const std::string formatado = e["nossoNumeroFormatado"];
    std::string valor = e["valorTitulo"];
    if (!valor.empty() && valor.back() == 'd') valor.pop_back();
    const std::string dia = e["anoMesDia"];
    boleto.Cedente()->SetAgencia(v["account"]["Agencia"].get<std::string>());
    boleto.Cedente()->SetConta(v["account"]["Conta"].get<std::string>());
    // The number the title carries is the part after the agreement.
    TVozuTitulo* t = Titulo(v["beneficiario_args"]["codigo"], v["account"]["CarteiraPadrao"],
                            formatado.substr(formatado.size() - 10));
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(valor)));
    const std::string id = v["id"];
    if (formatado.find_first_not_of('0') == std::string::npos) {
      // Without a number the vectors leave the agreement out as well; ours
      // keeps it in front of the zeros, as for any other number.
      ++semNumero;
      EXPECT_EQ(Banco().ComporCampoLivre(t), "000000" + v["beneficiario_args"]["codigo"].get<std::string>() +
                                                 std::string(10, '0') + "11") << id;
      continue;
    }
    EXPECT_EQ(Banco().ComporCampoLivre(t), v["campo_livre"]) << id;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), formatado) << id;
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, v["barcode"]) << id;
    const std::string linha = boleto.Banco()->ComporLinhaDigitavel(barras, t);
    if (v["status"] == "inconsistent-upstream") {
      // Its line does not belong to its barcode: ours follows the barcode.
      ++inconsistentes;
      EXPECT_NE(linha, v["linha_digitavel"]) << id;
    } else {
      EXPECT_EQ(linha, v["linha_digitavel"]) << id;
    }
  }
  EXPECT_EQ(vistos, 18);
  EXPECT_EQ(inconsistentes, 1);
  EXPECT_EQ(semNumero, 3);
}

TEST_F(BancoBrasil, CasosDoConvenio) {
  struct Caso {
    const char *convenio, *carteira, *nosso;
    int tamanho;
    const char *completo, *impresso, *campoLivre;
  };
  const std::string agConta = "1234" "00012345";
  for (const Caso& c : {
           Caso{"1234567", "17", "123", 10, "12345670000000123", "12345670000000123", "0000001234567000000012317"},
           Caso{"123456", "18", "12345678901234567", 17, "12345678901234567", "12345678901234567",
                "1234561234567890123456721"},
           Caso{"123456", "18", "123", 5, "12345600123", "12345600123-", nullptr},
           Caso{"1234", "17", "1", 7, "12340000001", "12340000001-1", nullptr},
           Caso{"1234", "17", "5678901", 7, "12345678901", "12345678901-X", nullptr},
           Caso{"12345", "17", "42", 5, "01234500042", "01234500042-", nullptr},
       }) {
    TVozuTitulo* t = Titulo(c.convenio, c.carteira, c.nosso);
    EXPECT_EQ(boleto.Banco()->CalculaTamanhoNossoNumero(c.carteira, c.nosso, ""), c.tamanho) << c.convenio;
    const std::string impresso = boleto.Banco()->FormataNossoNumero(t);
    const std::string esperado = c.impresso;
    if (esperado.back() == '-') {
      EXPECT_EQ(impresso, esperado + DigitoPelaRegra(c.completo)) << c.convenio << " " << c.nosso;
    } else {
      EXPECT_EQ(impresso, esperado) << c.convenio << " " << c.nosso;
    }
    if (std::string(c.completo).size() == 11) {
      EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), DigitoPelaRegra(c.completo)) << c.completo;
    }
    const std::string campo = c.campoLivre != nullptr ? c.campoLivre : std::string(c.completo) + agConta + c.carteira;
    EXPECT_EQ(Banco().ComporCampoLivre(t), campo) << c.convenio << " " << c.nosso;
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras.size(), 44u);
    EXPECT_EQ(barras.substr(5, 4), "1007") << "2025-03-01 in the restarted factor";
  }
}

TEST_F(BancoBrasil, CampoLivreForaDaLarguraRecusado) {
  // An 8-digit agreement leaves the number alone: no 25-digit free field.
  TVozuTitulo* t = Titulo("12345678", "17", "123");
  EXPECT_NE(Erro([&] { boleto.Banco()->ComporCodigoBarras(t); }).find("deve ter 25 dígitos"), std::string::npos);
  // A three-digit carteira with a 4-digit agreement.
  boleto.Cedente()->Convenio = "1234";
  TVozuTitulo* u = boleto.CriarTituloNaLista();
  u->SetCarteira("175");
  u->SetNossoNumero("1");
  EXPECT_NE(Erro([&] { boleto.Banco()->ComporCodigoBarras(u); }), "");
}

TEST_F(BancoBrasil, APIeImpressos) {
  TVidoZizave b;
  b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoBrasilAPI);
  b.Cedente()->Convenio = "1234567";
  b.Cedente()->SetAgencia("1234");
  b.Cedente()->SetConta("12345");
  TVozuTitulo* t = b.CriarTituloNaLista();
  t->SetCarteira("17");
  t->SetNossoNumero("123");
  t->SetVencimento(EncodeDate(2025, 3, 1));
  EXPECT_EQ(b.Banco()->FormataNossoNumero(t), "00012345670000000123");
  EXPECT_EQ(b.Banco()->ComporCodigoBarras(t).substr(19), "0000001234567000000012317");

  TVozuCedente* c = boleto.Cedente();
  c->Modalidade = "019";
  TVozuTitulo* u = Titulo("1234", "17", "1");
  EXPECT_EQ(boleto.Banco()->FormataCarteira(u), "17/019");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(u), "1234-5/12345-6");
  c->SetConta("0001234-5");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(u), "1234-5/0-6");
  EXPECT_EQ(Banco().ComporCampoLivre(u).substr(15, 8), "00012345");
}

TEST_F(BancoBrasil, ConvenioECarteiraExigidos) {
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  EXPECT_EQ(Erro([&] { t->SetNossoNumero("1"); }), "Banco do Brasil requer que o Convênio do Cedente seja informado.");
  boleto.Cedente()->Convenio = "1234";
  EXPECT_EQ(Erro([&] { t->SetNossoNumero("1"); }),
            "Banco do Brasil requer que a carteira seja informada antes do Nosso Número.");
}

TEST_F(BancoBrasil, OcorrenciasNosDoisSentidos) {
  struct Caso {
    L layout;
    int codigo;
    T lido;
    const char* codigoEscrito;
    const char* texto;
  };
  for (const Caso& c : {
           Caso{L::c240, 2, T::toRetornoRegistroConfirmado, "02", "02 – Entrada confirmada"},
           Caso{L::c240, 17, T::toRetornoLiquidadoSemRegistro, "17",
                "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
           Caso{L::c240, 99, T::toRetornoOutrasOcorrencias, "02", "02 – Entrada confirmada"},
           Caso{L::c240, 86, T::toRetornoExclusaoNegativacao, "86", "86 – Exclusão de Negativação"},
           Caso{L::c400, 5, T::toRetornoLiquidadoSemRegistro, "05", "05-Liquidado sem registro"},
           Caso{L::c400, 6, T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
           Caso{L::c400, 46, T::toRetornoChequePendenteCompensacao, "02", "02-Confirmação de Entrada de Título"},
           Caso{L::c400, 17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "02",
                "02-Confirmação de Entrada de Título"},
           Caso{L::c400, 21, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, "02",
                "02-Confirmação de Entrada de Título"},
           Caso{L::c400, 26, T::toRetornoOutrasOcorrencias, "02", "02-Confirmação de Entrada de Título"},
           Caso{L::c400, 85, T::toRetornoInclusaoNegativacao, "85", "85 – Inclusão de Negativação"},
       }) {
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.lido) << c.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(c.lido), c.codigoEscrito) << c.codigo;
    EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(c.lido), c.texto) << c.codigo;
  }
  boleto.LayoutRemessa = L::c400;
  // Written kinds that read back as others.
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoTituloPagoEmCheque), "46");
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoNomeSacadoAlterado), "21");
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoEntradaEmCartorio), "23");
  EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoTituloPagoEmCheque),
            "46-Título pago com cheque, aguardando compensação");
  // Every row that answers both ways does so, per layout.
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const TOcorrenciaCNAB& o : TB::OcorrenciasRetorno(layout)) {
      if (o.Sentido != TSentidoOcorrenciaCNAB::Ambos) continue;
      EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(o.Codigo), o.Tipo) << o.Codigo;
      EXPECT_EQ(std::stoi(Banco().CodigoDoTipoOcorrencia(o.Tipo)), o.Codigo) << o.Codigo;
    }
  }
  for (const auto& [codigo, tipo] : std::vector<std::pair<int, T>>{
           {31, T::toRemessaOutrasOcorrencias}, {1, T::toRemessaRegistrar}, {40, T::toRemessaAlterarModalidade},
           {12, T::toRemessaAlterarNomeEnderecoSacado}, {99, T::toRemessaRegistrar}})
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(codigo), tipo) << codigo;
}

TEST_F(BancoBrasil, TextosDosMotivos) {
  struct Caso {
    L layout;
    T tipo;
    int codigo;
    const char* texto;
  };
  for (const Caso& c : {
           Caso{L::c240, T::toRetornoBaixaAutomatica, 9, "09-Comandada banco"},
           Caso{L::c240, T::toRetornoBaixaAutomatica, 14, "14-Protestado"},
           Caso{L::c240, T::toRetornoBaixaAutomatica, 50, ""},
           Caso{L::c240, T::toRetornoBaixaSolicitada, 20, "20 - Outros Motivos"},
           Caso{L::c240, T::toRetornoBaixaSolicitada, 18, "18-Por alteração de carteira"},
           Caso{L::c240, T::toRetornoRegistroConfirmado, 11, "11-Por via convencional"},
           Caso{L::c240, T::toRetornoRegistroConfirmado, 5, "05 - Outros Motivos"},
           Caso{L::c240, T::toRetornoRegistroRecusado, 104, "Pagador DDA"},
           Caso{L::c240, T::toRetornoRegistroRecusado, 70, ""},
           Caso{L::c240, T::toRetornoRegistroRecusado, 29, "29-Valor do desconto maior ou igual ao valor do titulo "},
           Caso{L::c240, T::toRetornoExclusaoNegativacao, 15, "09-Exclusão negativação recusada - motivos diversos"},
           Caso{L::c240, T::toRetornoExclusaoNegativacao, 9, "09-Exclusão negativação recusada - motivos diversos"},
           Caso{L::c240, T::toRetornoInclusaoNegativacao, 15, "15-Negativação recusada - motivos diversos"},
           Caso{L::c240, T::toRetornoTituloEmSer, 101, "10 - Outros Motivos"},
           Caso{L::c400, T::toRetornoComandoRecusado, 78, ""},
           Caso{L::c400, T::toRetornoComandoRecusado, 73, "73–Numero do controle do participante inválido"},
           Caso{L::c400, T::toRetornoEntradaEmCartorio, 3, "03 - Outros Motivos"},
           Caso{L::c400, T::toRetornoLiquidadoPorConta, 9, "09-Liquidação em cartório"},
           Caso{L::c400, T::toRetornoTituloPagoEmCheque, 52, "52-Reembolso de título vendor ou descontado"},
           Caso{L::c400, T::toRetornoBaixaAutomatica, 14, "14 - Outros Motivos"},
       }) {
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(boleto.Banco()->DescricaoMotivoRejeicao(c.tipo, c.codigo), c.texto) << c.codigo;
  }
}

// Record counts of the index of one record type ("7:1" → 1).
int Registros(const Linha& l, const std::string& tipo) {
  const size_t p = l.segmentos.find(" " + tipo + ":");
  return p == std::string::npos ? 0 : std::stoi(l.segmentos.substr(p + tipo.size() + 2));
}

TEST_F(BancoBrasil, Retornos400DoIndice) {
  int lidos = 0;
  std::map<std::string, std::vector<std::string>> resumo;
  for (const Linha& l : LerIndice()) {
    if (l.bankCode != "001" || l.remessaRetorno != "retorno" || l.layout != "400") continue;
    ++lidos;
    TVidoZizave b;
    b.LeCedenteRetorno = true;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoBrasil);
    b.NomeArqRetorno = kCnab + "/" + l.path;
    ASSERT_NO_THROW(b.LerRetorno()) << l.path;
    EXPECT_EQ(b.Cedente()->Convenio.size(), 7u) << "41-46 are zeros: the agreement comes from 150-156";
    ASSERT_EQ(b.ListadeBoletos()->Count(), Registros(l, "7") + Registros(l, "1")) << l.path;
    EXPECT_EQ(b.Banco()->TamanhoMaximoNossoNum(), 10);
    std::ifstream f(b.NomeArqRetorno, std::ios::binary);
    std::vector<std::string> detalhes;
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty() && (linha[0] == '7' || linha[0] == '1')) detalhes.push_back(linha);
    std::vector<std::string>& titulos = resumo[l.path];
    for (int i = 0; i < b.ListadeBoletos()->Count(); ++i) {
      TVozuTitulo* t = b.ListadeBoletos()->GetObject(i);
      const std::string& d = detalhes[static_cast<size_t>(i)];
      EXPECT_EQ(t->GetNossoNumero(), d.substr(70, 10)) << l.path;
      EXPECT_EQ(t->ValorDocumento().Raw(), std::stoll(d.substr(152, 13)) * 100) << l.path;
      EXPECT_EQ(t->ValorRecebido.Raw(), std::stoll(d.substr(253, 13)) * 100) << l.path;
      EXPECT_EQ(t->Carteira(), d.substr(106, 2)) << l.path;
      EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, b.Banco()->BancoClass()->TipoOcorrenciaDoCodigo(std::stoi(d.substr(108, 2))));
      titulos.push_back(t->GetNossoNumero() + "|" + std::to_string(t->ValorDocumento().Raw()) + "|" +
                        std::to_string(t->DataOcorrencia) + "|" + std::to_string(static_cast<int>(t->CaracTitulo)));
    }
    if (!l.duplicateOf.empty() && resumo.count(l.duplicateOf) != 0) {
      EXPECT_EQ(titulos, resumo[l.duplicateOf]) << l.path;
    }
  }
  EXPECT_EQ(lidos, 3);
}

TEST_F(BancoBrasil, Retorno400DoIndiceEmDetalhe) {
  boleto.LeCedenteRetorno = true;
  boleto.NomeArqRetorno = kCnab + "/andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cnab400-bb.ret";
  boleto.LerRetorno();
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(boleto.Cedente()->Convenio, "1112245");
  EXPECT_EQ(boleto.Cedente()->Nome, "EMPRESA TESTE");
  EXPECT_EQ(t->GetNossoNumero(), "0000000290");
  EXPECT_EQ(t->Carteira(), "18");
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(t->CodigoLiquidacao, "06");
  EXPECT_EQ(t->CodigoLiquidacaoDescricao, "06-Liquidação Normal");
  EXPECT_EQ(t->DataOcorrencia, EncodeDate(2015, 9, 8));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(25));
}

TEST_F(BancoBrasil, Retorno400ConvenioDeSeis) {
  boleto.Cedente()->Convenio = "1234";
  std::string h(400, ' ');
  Por(h, 1, "02RETORNO01COBRANCA");
  Por(h, 27, "12345000123456");
  Por(h, 41, "001234");
  Por(h, 77, "001BANCODOBRASIL");
  Por(h, 95, "0103250000042");
  auto detalhe = [](const std::string& codigo, const std::string& motivo, const std::string& nosso) {
    std::string d(400, '0');
    Por(d, 1, "1");
    Por(d, 38, std::string(25, ' '));
    Por(d, 63, nosso);
    Por(d, 81, motivo);
    Por(d, 107, "17" + codigo + "020325");
    Por(d, 117, "DOC-1     ");
    Por(d, 147, "150325");
    Por(d, 153, "0000000012345");
    return d;
  };
  const std::string texto = h + "\r\n" + detalhe("03", "12", "12340000077") + "\r\n" +
                            detalhe("02", "AB", "12340000078") + "\r\n" + "9" + std::string(399, ' ') + "\r\n";
  std::istringstream entrada(texto);
  boleto.LerRetorno(entrada);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, T::toRetornoComandoRecusado);
  EXPECT_EQ(a->MotivoRejeicaoComando, std::vector<std::string>{"12"});
  EXPECT_EQ(a->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"12-O Banco não tem agência na praça do sacado"});
  EXPECT_EQ(a->GetNossoNumero(), "0000077");
  EXPECT_EQ(a->Vencimento(), EncodeDate(2025, 3, 15));
  EXPECT_EQ(a->ValorDocumento(), Currency::FromDouble(123.45));
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  // A reason that is no number reads as 0 and the file goes on.
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->MotivoRejeicaoComando, std::vector<std::string>{"AB"});
  EXPECT_EQ(b->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"00 - Outros Motivos"});
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 10);
  // Another bank's file.
  Por(h, 77, "237");
  boleto.NomeArqRetorno = "x.ret";
  boleto.LeCedenteRetorno = true;
  EXPECT_EQ(Erro([&] { boleto.Banco()->ProcessarRetorno400({h, "9"}); }),
            "x.retnão é um arquivo de retorno do Banco do Brasil");
}

TEST_F(BancoBrasil, Retorno240) {
  boleto.LeCedenteRetorno = true;
  std::string h(240, ' ');
  Por(h, 1, "00100000");
  Por(h, 18, "212345678000195001234567");
  Por(h, 53, "012345012345678901X");
  Por(h, 73, "CEDENTE BB");
  Por(h, 143, "201032025120000000077");
  std::string lote(240, ' ');
  Por(lote, 1, "00100011");
  std::string t(240, ' ');
  Por(t, 1, "0010001300001T 03");
  Por(t, 38, "12345670000000077");
  Por(t, 58, "7DOC-1");
  Por(t, 74, "15032025000000000012345");
  Por(t, 214, "A212");
  std::string u(240, '0');
  Por(u, 1, "0010001300002U 06");
  Por(u, 138, "0203202500000000");
  std::string trailer(240, ' ');
  Por(trailer, 1, "00199999");
  const std::string texto = h + "\r\n" + lote + "\r\n" + u + "\r\n" + t + "\r\n" + u + "\r\n" + trailer + "\r\n";
  std::istringstream entrada(texto);
  boleto.LerRetorno(entrada);
  EXPECT_EQ(boleto.LayoutRemessa, L::c240);
  EXPECT_EQ(boleto.Cedente()->Convenio, "1234567");
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE BB");
  EXPECT_EQ(boleto.NumeroArquivo, 77);
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1) << "the U before any T is skipped";
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->GetNossoNumero(), "0000000077");
  EXPECT_EQ(a->Carteira(), "07");
  EXPECT_EQ(a->Vencimento(), EncodeDate(2025, 3, 15));
  EXPECT_EQ(a->ValorDocumento(), Currency::FromDouble(123.45));
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(a->MotivoRejeicaoComando, (std::vector<std::string>{"A2", "12"}));
  EXPECT_EQ(a->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"Rejeição da alteração dos dados do Pagador", "12-Tipo de documento invalido"}));
  EXPECT_EQ(a->CodigoLiquidacao, "06");
  EXPECT_EQ(a->DataOcorrencia, EncodeDate(2025, 3, 2));
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 10);
  boleto.NomeArqRetorno = "y.ret";
  EXPECT_EQ(Erro([&] { boleto.Banco()->ProcessarRetorno240({"237" + h.substr(3), trailer}); }),
            "y.retnão é um arquivo de retorno do Banco do Brasil");
}

TEST_F(BancoBrasil, Remessa400DosDoisFormatos) {
  struct Caso {
    const char* convenio;
    const char *convenioHeader, *convenioDetalhe, *nosso;
    char tipo;
  };
  for (const Caso& c : {Caso{"1234567", "000000", "1234567", "12345670000000077", '7'},
                        Caso{"1234", "001234", "001234", "12340000077", '1'},
                        Caso{"12345", "012345", " 12345", "01234500077", '1'}}) {
    TVidoZizave b;
    b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoBrasil);
    b.Cedente()->Nome = "Cedente";
    b.Cedente()->SetAgencia("1234");
    b.Cedente()->SetConta("12345");
    b.Cedente()->Convenio = c.convenio;
    b.Cedente()->Modalidade = "19";
    TVozuTitulo* t = b.CriarTituloNaLista();
    t->SetCarteira("18");
    t->SetNossoNumero("77");
    t->SetVencimento(EncodeDate(2025, 3, 1));
    t->SetValorDocumento(Currency::FromDouble(10));
    std::vector<std::string> r;
    b.Banco()->MontarHeaderRemessa400(3, r);
    b.Banco()->MontarDetalheRemessa400(t, r);
    ASSERT_EQ(r.size(), 3u) << "detail and fine record";
    for (const std::string& l : r) EXPECT_EQ(l.size(), 400u);
    EXPECT_EQ(r[0].substr(40, 6), c.convenioHeader);
    EXPECT_EQ(r[0].substr(76, 18), "001BANCODOBRASIL  ");
    EXPECT_EQ(r[0].substr(129, 7), c.tipo == '7' ? std::string("1234567") : std::string(7, ' '));
    EXPECT_EQ(r[1][0], c.tipo);
    // The two forms place agreement, nosso número and variation apart;
    // from 102 on they are the same.
    if (c.tipo == '7') {
      EXPECT_EQ(Pos(r[1], 32, 38), c.convenioDetalhe);
      EXPECT_EQ(Pos(r[1], 64, 80), c.nosso);
      EXPECT_EQ(Pos(r[1], 92, 94), "019");
    } else {
      EXPECT_EQ(Pos(r[1], 32, 37), c.convenioDetalhe);
      EXPECT_EQ(Pos(r[1], 63, 74), std::string(c.nosso) + DigitoPelaRegra(c.nosso));
      EXPECT_EQ(Pos(r[1], 86, 88), "019");
    }
    EXPECT_EQ(Pos(r[1], 107, 108), "18");
    EXPECT_EQ(Pos(r[1], 109, 110), "01");
    EXPECT_EQ(Pos(r[1], 121, 126), "010325");
    EXPECT_EQ(Pos(r[1], 127, 139), "0000000001000");
    EXPECT_EQ(Pos(r[1], 148, 149), "01");
    EXPECT_EQ(Pos(r[1], 394, 394), c.tipo == '7' ? "N" : " ");
    EXPECT_EQ(Pos(r[1], 395, 400), "000002");
    EXPECT_EQ(Pos(r[2], 4, 4), "9");
    EXPECT_EQ(Pos(r[2], 395, 400), "000003");
  }
}

TEST_F(BancoBrasil, Remessa400Instrucoes) {
  struct Caso {
    const char *i1, *i2;
    int diasProtesto;
    TVozuTipoDiasIntrucao tipo;
    const char *w, *dias, *novoI2;
  };
  for (const Caso& c : {Caso{"", "", 10, TVozuTipoDiasIntrucao::diCorridos, "0006", "10", ""},
                        Caso{"", "", 4, TVozuTipoDiasIntrucao::diUteis, "0400", "  ", ""},
                        Caso{"03", "06", 0, TVozuTipoDiasIntrucao::diCorridos, "0300", "  ", "00"},
                        Caso{"", "", 0, TVozuTipoDiasIntrucao::diCorridos, "0000", "  ", ""}}) {
    TVozuTitulo* t = Titulo("1234567", "18", "1");
    t->Instrucao1 = c.i1;
    t->Instrucao2 = c.i2;
    t->SetTipoDiasProtesto(c.tipo);
    // 2025-03-01 is a Saturday: 4 working days later is Thursday the 6th.
    if (c.diasProtesto > 0)
      t->SetDataProtesto(c.tipo == TVozuTipoDiasIntrucao::diUteis ? EncodeDate(2025, 3, 6)
                                                                  : t->Vencimento() + c.diasProtesto);
    std::vector<std::string> r;
    boleto.Banco()->MontarDetalheRemessa400(t, r);
    EXPECT_EQ(Pos(r[0], 157, 160), c.w) << c.i1 << "/" << c.i2;
    EXPECT_EQ(Pos(r[0], 392, 393), c.dias) << c.i1 << "/" << c.i2;
    EXPECT_EQ(t->Instrucao2, c.novoI2);
  }
  TVozuTitulo* iguais = Titulo("1234567", "18", "2");
  iguais->Instrucao1 = "07";
  iguais->Instrucao2 = "07";
  std::vector<std::string> r{"cabecalho"};
  EXPECT_EQ(Erro([&] { boleto.Banco()->MontarDetalheRemessa400(iguais, r); }),
            "A Instrução1 não pode ser igual a Instrução2.");
  EXPECT_EQ(r.size(), 1u);
}

TEST_F(BancoBrasil, Remessa400RegistrosExtras) {
  TVozuTitulo* t = Titulo("1234567", "18", "1");
  t->EspecieDoc = "DMI";
  t->Instrucao1 = "88";
  t->OrgaoNegativador = "10";
  t->Mensagem = {"primeira linha"};
  t->Sacado()->SacadoAvalista()->CNPJCPF = "12345678909";
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista";
  t->PercentualMulta = 2;
  t->DataMulta = EncodeDate(2025, 3, 2);
  t->DataBaixa = EncodeDate(2025, 3, 31);
  std::vector<std::string> r{"cabecalho"};
  boleto.Banco()->MontarDetalheRemessa400(t, r);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(Pos(r[1], 148, 149), "00");
  EXPECT_EQ(Pos(r[1], 88, 88), "A");
  EXPECT_EQ(Pos(r[1], 352, 391), "PRIMEIRA LINHA" + std::string(26, ' '));
  EXPECT_EQ(Pos(r[2], 4, 4), "2");
  EXPECT_EQ(Pos(r[2], 5, 10), "020325");
  EXPECT_EQ(Pos(r[2], 11, 22), "000000000200");
  EXPECT_EQ(Pos(r[2], 23, 25), "030");
  EXPECT_EQ(r[3], "50810" + std::string(395, ' '));

  TVozuTitulo* prazo = Titulo("1234567", "18", "2");
  prazo->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarPrazoLimiteRecebimento;
  prazo->DataLimitePagto = prazo->Vencimento() + 15;
  std::vector<std::string> s;
  boleto.Banco()->MontarDetalheRemessa400(prazo, s);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(Pos(s[0], 109, 110), "39");
  EXPECT_EQ(Pos(s[0], 157, 160), "0000");
  EXPECT_EQ(Pos(s[0], 174, 179), "015000");
}

TEST_F(BancoBrasil, Remessa400LidaDeVoltaPorUmRetorno) {
  boleto.Cedente()->Convenio = "1234567";
  for (const char* nosso : {"77", "1234567890"}) {
    TVozuTitulo* t = Titulo("1234567", "18", nosso);
    t->SetValorDocumento(Currency::FromDouble(1234.56));
  }
  std::ostringstream saida;
  boleto.DirArqRemessa = ::testing::TempDir();
  boleto.NomeArqRemessa = "bb.rem";
  boleto.GerarRemessaStream(1, saida);
  std::istringstream linhas(saida.str());
  std::string retorno, l;
  while (std::getline(linhas, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind("01REMESSA", 0) == 0) {
      std::string h = l;
      Por(h, 1, "02RETORNO");
      retorno += h + "\r\n";
    } else if (!l.empty() && l[0] == '7') {
      std::string d = l;
      Por(d, 109, "02010325");
      Por(d, 117, Pos(l, 111, 120));
      Por(d, 147, l.substr(120, 6) + l.substr(126, 13));
      retorno += d + "\r\n";
    } else if (!l.empty() && l[0] == '9') {
      retorno += l + "\r\n";
    }
  }
  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoBrasil);
  lido.Cedente()->Convenio = "1234567";
  lido.Cedente()->SetAgencia("1234");
  lido.Cedente()->SetConta("12345");
  std::istringstream entrada(retorno);
  lido.LerRetorno(entrada);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(recebido->GetNossoNumero(), enviado->GetNossoNumero());
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento());
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento());
    EXPECT_EQ(recebido->Carteira(), "18");
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
  }
}

class BancoBrasil240 : public BancoBrasil {
 protected:
  BancoBrasil240() {
    boleto.LayoutRemessa = L::c240;
    TVozuCedente* c = boleto.Cedente();
    c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
    c->SetCNPJCPF("12345678000195");
    c->Modalidade = "19";
  }
  std::vector<std::string> Remessa(int numero = 7) {
    std::ostringstream saida;
    boleto.DirArqRemessa = ::testing::TempDir();
    boleto.NomeArqRemessa = "bb240.rem";
    boleto.GerarRemessaStream(numero, saida);
    return Linhas(saida.str());
  }
  // Positions de to ate of the title's segment P.
  std::string P(TVozuTitulo* t, int de, int ate) { return Pos(Linhas(Banco().MontarDetalheRemessa240(t))[0], de, ate); }
};

TEST_F(BancoBrasil240, RemessaCampoACampo) {
  boleto.Cedente()->Nome = "Cedente Ação";
  TVozuTitulo* t = Titulo("1234567", "17", "123");
  t->NumeroDocumento = "doc-1";
  t->SeuNumero = "seu-1";
  t->DataDocumento = EncodeDate(2025, 2, 1);
  t->Aceite = TVozuAceiteTitulo::atSim;
  t->ValorMoraJuros = 1.5;
  t->DataMoraJuros = EncodeDate(2025, 3, 2);
  t->ValorDesconto = Currency::FromDouble(2.5);
  t->DataDesconto = EncodeDate(2025, 2, 20);
  t->TipoDesconto = TVozuTipoDesconto::tdPercentualAteData;
  t->ValorDesconto2 = Currency::FromDouble(1.25);
  t->DataDesconto2 = EncodeDate(2025, 2, 25);
  t->ValorIOF = Currency::FromDouble(0.1);
  t->ValorAbatimento = Currency::FromDouble(1);
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnProtestarCorrido;
  t->SetDiasDeProtesto(5);
  t->PercentualMulta = 2;
  t->DataMulta = EncodeDate(2025, 3, 2);
  t->DataBaixa = t->Vencimento() + 30;
  t->Mensagem = {"primeira", "segunda"};
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pJuridica;
  s->CNPJCPF = "11.222.333/0001-81";
  s->NomeSacado = "Pagador";
  s->Logradouro = "Rua A";
  s->Numero = "10";
  s->Complemento = "ap 1";
  s->Bairro = "Centro";
  s->CEP = "01310-100";
  s->Cidade = "Campinas";
  s->UF = "SP";
  s->SacadoAvalista()->CNPJCPF = "111.444.777-35";
  s->SacadoAvalista()->NomeAvalista = "Avalista";
  TVozuTitulo* mail = Titulo("1234567", "17", "124");
  mail->CarteiraEnvio = TVozuCarteiraEnvio::tceBancoEmail;
  mail->Sacado()->Email = "x@y.z";

  const std::string antes = Hoje("ddmmyyyy");
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 11u) << "two headers, P Q R, P Q R S, two trailers";
  for (const std::string& l : r) EXPECT_EQ(l.size(), 240u);
  const std::string hoje = Pos(r[0], 144, 151);
  EXPECT_TRUE(hoje == antes || hoje == Hoje("ddmmyyyy")) << hoje;
  ConferePosicoes(r[0], 240,
                  {{1, 3, "001"},
                   {4, 4, "0000"},
                   {8, 1, "0"},
                   {18, 1, "2"},
                   {19, 14, "12345678000195"},
                   {33, 9, "001234567"},
                   {42, 4, "0014"},
                   {46, 2, "17"},
                   {48, 3, "019"},
                   {53, 5, "01234"},
                   {58, 1, "5"},
                   {59, 12, "000000012345"},
                   {71, 1, "6"},
                   {73, 30, "CEDENTE ACAO" + std::string(18, ' ')},
                   {103, 30, "BANCO DO BRASIL" + std::string(15, ' ')},
                   {143, 1, "1"},
                   {158, 6, "000007"},
                   {164, 3, "030"},
                   {167, 5, "00000"},
                   {192, 20, std::string(20, '0')},
                   {223, 3, "CSP"},
                   {226, 3, "000"}},
                  "file header");
  EXPECT_EQ(r[0].substr(8, 9) + r[0].substr(50, 2) + r[0].substr(71, 1) + r[0].substr(132, 10) + r[0].substr(171, 20) +
                r[0].substr(211, 11) + r[0].substr(228, 12),
            std::string(65, ' '));
  ConferePosicoes(r[1], 240,
                  {{1, 3, "001"},
                   {4, 4, "0001"},
                   {8, 1, "1"},
                   {9, 1, "R"},
                   {10, 2, "01"},
                   {14, 3, "020"},
                   {18, 1, "2"},
                   {19, 15, "012345678000195"},
                   {34, 9, "001234567"},
                   {43, 4, "0014"},
                   {47, 2, "17"},
                   {49, 3, "019"},
                   {52, 2, "  "},
                   {54, 5, "01234"},
                   {59, 1, "5"},
                   {60, 12, "000000012345"},
                   {72, 1, "6"},
                   {74, 30, "Cedente A\xE7\xE3o" + std::string(18, ' ')},
                   {184, 8, "00000007"},
                   {192, 8, hoje},
                   {200, 8, "00000000"}},
                  "batch header");
  ConferePosicoes(r[2], 240,
                  {{1, 3, "001"},
                   {4, 4, "0001"},
                   {8, 1, "3"},
                   {9, 5, "00001"},
                   {14, 1, "P"},
                   {16, 2, "01"},
                   {18, 5, "01234"},
                   {23, 1, "5"},
                   {24, 12, "000000012345"},
                   {36, 1, "6"},
                   {38, 20, "12345670000000123   "},
                   {58, 1, "7"},
                   {59, 1, "1"},
                   {60, 1, "1"},
                   {61, 2, "22"},
                   {63, 15, "doc-1" + std::string(10, ' ')},
                   {78, 8, "01032025"},
                   {86, 15, "000000000010000"},
                   {101, 6, "00000 "},
                   {107, 2, "02"},
                   {109, 1, "A"},
                   {110, 8, "01022025"},
                   {118, 1, "1"},
                   {119, 8, "02032025"},
                   {127, 15, "000000000000150"},
                   {142, 1, "2"},
                   {143, 8, "20022025"},
                   {151, 15, "000000000000250"},
                   {166, 15, "000000000000010"},
                   {181, 15, "000000000000100"},
                   {196, 25, "seu-1" + std::string(20, ' ')},
                   {221, 1, "1"},
                   {222, 2, "05"},
                   {224, 1, "0"},
                   {225, 3, "030"},
                   {228, 2, "09"},
                   {230, 10, std::string(10, '0')}},
                  "P");
  EXPECT_EQ(t->EspecieDoc, "02") << "the title keeps the code";
  EXPECT_EQ(t->CodigoMora(), "1");
  ConferePosicoes(r[3], 240,
                  {{9, 5, "00002"},
                   {14, 1, "Q"},
                   {16, 2, "01"},
                   {18, 1, "2"},
                   {19, 15, "011222333000181"},
                   {34, 40, "Pagador" + std::string(33, ' ')},
                   {74, 40, "Rua A 10 ap 1" + std::string(27, ' ')},
                   {114, 15, "Centro" + std::string(9, ' ')},
                   {129, 8, "01310100"},
                   {137, 15, "Campinas" + std::string(7, ' ')},
                   {152, 2, "SP"},
                   {154, 1, "1"},
                   {155, 15, "000011144477735"},
                   {170, 40, "Avalista" + std::string(32, ' ')},
                   {210, 3, "000"}},
                  "Q");
  ConferePosicoes(r[4], 240,
                  {{9, 5, "00003"},
                   {14, 1, "R"},
                   {18, 1, "2"},
                   {19, 8, "25022025"},
                   {27, 15, "000000000000125"},
                   {42, 1, "2"},
                   {43, 8, "00000000"},
                   {51, 15, std::string(15, '0')},
                   {66, 1, "2"},
                   {67, 8, "02032025"},
                   {75, 15, "000000000000200"},
                   {100, 40, "primeira" + std::string(32, ' ')},
                   {200, 32, std::string(32, '0')}},
                  "R");
  EXPECT_EQ(r[4].substr(89, 10) + r[4].substr(139, 60) + r[4].substr(231, 9), std::string(79, ' '));
  // The second title: mailed by the bank, so it has a segment S.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r[5 + i].substr(8, 6), ZerosEsquerda(4 + i, 5) + "PQRS"[i]);
  ConferePosicoes(r[6], 240,
                  {{154, 1, "0"},
                   {155, 15, std::string(15, '0')}},
                  "SegmentoQ240");
  ConferePosicoes(r[7], 240,
                  {{18, 1, "0"},
                   {66, 1, "0"},
                   {67, 8, "00000000"}},
                  "SegmentoR240");
  ConferePosicoes(r[8], 240,
                  {{16, 2, "01"},
                   {18, 1, "8"},
                   {19, 2, "00"},
                   {21, 140, "x@y.z" + std::string(135, ' ')},
                   {161, 2, "00"}},
                  "S");
  ConferePosicoes(r[9], 240,
                  {{1, 3, "001"},
                   {4, 4, "0001"},
                   {8, 1, "5"},
                   {18, 6, "000009"},
                   {24, 92, std::string(92, '0')}},
                  "TrailerLote240");
  ConferePosicoes(r[10], 240,
                  {{1, 3, "001"},
                   {4, 4, "9999"},
                   {8, 1, "9"},
                   {18, 6, "000001"},
                   {24, 6, "000011"}},
                  "TrailerArquivo240");
  EXPECT_EQ(Banco().QtdSegmentosS, 0);

  // Written again, the kind of document stays "02".
  EXPECT_EQ(P(t, 107, 108), "02");
}

TEST_F(BancoBrasil240, NossoNumeroEEmissao) {
  struct Caso {
    const char *convenio, *carteira, *nosso;
    TVozuResponEmissao emissao;
    std::string campo;
  };
  for (const Caso& c : {
           Caso{"1234567", "17", "123", TVozuResponEmissao::tbCliEmite, "12345670000000123   "},
           Caso{"1234567", "17", "0", TVozuResponEmissao::tbBancoEmite, std::string(20, '0')},
           Caso{"1234567", "18", "0", TVozuResponEmissao::tbBancoEmite, "12345670000000000   "},
           Caso{"1234", "17", "1", TVozuResponEmissao::tbCliEmite, "12340000001" + DigitoPelaRegra("12340000001") + "        "},
           Caso{"123456", "18", "12345678901234567", TVozuResponEmissao::tbCliEmite, "12345678901234567   "},
           Caso{"123456", "18", "123", TVozuResponEmissao::tbCliEmite, "12345600123" + DigitoPelaRegra("12345600123") + "        "},
       }) {
    boleto.Cedente()->ResponEmissao = c.emissao;
    TVozuTitulo* t = Titulo(c.convenio, c.carteira, c.nosso);
    EXPECT_EQ(P(t, 38, 57), c.campo) << c.convenio << " " << c.carteira << " " << c.nosso;
  }
  struct Emissao {
    TVozuResponEmissao emissao;
    TVozuCarteiraEnvio envio;
    const char* codigo;
  };
  for (const Emissao& e : {Emissao{TVozuResponEmissao::tbCliEmite, TVozuCarteiraEnvio::tceBancoEmail, "22"},
                           Emissao{TVozuResponEmissao::tbBancoEmite, TVozuCarteiraEnvio::tceBanco, "11"},
                           Emissao{TVozuResponEmissao::tbBancoEmite, TVozuCarteiraEnvio::tceBancoEmail, "13"},
                           Emissao{TVozuResponEmissao::tbBancoReemite, TVozuCarteiraEnvio::tceCedente, "41"},
                           Emissao{TVozuResponEmissao::tbBancoReemite, TVozuCarteiraEnvio::tceBancoEmail, "43"},
                           Emissao{TVozuResponEmissao::tbBancoNaoReemite, TVozuCarteiraEnvio::tceBancoEmail, "52"},
                           Emissao{TVozuResponEmissao::tbBancoPreEmite, TVozuCarteiraEnvio::tceCedente, "22"}}) {
    boleto.Cedente()->ResponEmissao = e.emissao;
    TVozuTitulo* t = Titulo("1234567", "17", "5");
    t->CarteiraEnvio = e.envio;
    EXPECT_EQ(P(t, 61, 62), e.codigo);
  }
}

TEST_F(BancoBrasil240, ProtestoCarteiraEMovimento) {
  struct Protesto {
    TVozuCodigoNegativacao codigo;
    TVozuTipoDiasIntrucao tipo;
    int protesto, negativacao;
    const char* campo;
  };
  for (const Protesto& c : {Protesto{TVozuCodigoNegativacao::cnNegativar, TVozuTipoDiasIntrucao::diCorridos, 0, 0, "300"},
                            Protesto{TVozuCodigoNegativacao::cnNegativar, TVozuTipoDiasIntrucao::diCorridos, 9, 5, "805"},
                            Protesto{TVozuCodigoNegativacao::cnProtestarCorrido, TVozuTipoDiasIntrucao::diUteis, 10, 0, "110"},
                            Protesto{TVozuCodigoNegativacao::cnProtestarUteis, TVozuTipoDiasIntrucao::diCorridos, 3, 0, "203"},
                            Protesto{TVozuCodigoNegativacao::cnNaoProtestar, TVozuTipoDiasIntrucao::diCorridos, 10, 0, "300"},
                            Protesto{TVozuCodigoNegativacao::cnNenhum, TVozuTipoDiasIntrucao::diUteis, 4, 0, "204"},
                            Protesto{TVozuCodigoNegativacao::cnNenhum, TVozuTipoDiasIntrucao::diCorridos, 4, 0, "104"}}) {
    TVozuTitulo* t = Titulo("1234567", "17", "5");
    t->CodigoNegativacao = c.codigo;
    t->SetTipoDiasProtesto(c.tipo);
    t->SetDiasDeProtesto(c.protesto);
    t->SetDiasDeNegativacao(c.negativacao);
    EXPECT_EQ(P(t, 221, 223), c.campo) << static_cast<int>(c.codigo);
  }
  // Two positions cannot hold 120 days: refused, not written "12".
  TVozuTitulo* longo = Titulo("1234567", "17", "6");
  longo->NumeroDocumento = "DOC-120";
  longo->CodigoNegativacao = TVozuCodigoNegativacao::cnProtestarCorrido;
  longo->SetDiasDeProtesto(120);
  EXPECT_EQ(Erro([&] { Banco().MontarDetalheRemessa240(longo); }),
            "Prazo de 120 dias não cabe em 2 posições no título DOC-120");

  struct Carteira {
    const char* carteira;
    TVozuCaracTitulo carac;
    const char* codigo;
  };
  for (const Carteira& c : {Carteira{"11", TVozuCaracTitulo::tcSimples, "1"}, Carteira{"12", TVozuCaracTitulo::tcSimples, "1"},
                            Carteira{"17", TVozuCaracTitulo::tcVinculada, "2"}, Carteira{"11", TVozuCaracTitulo::tcCaucionada, "3"},
                            Carteira{"31", TVozuCaracTitulo::tcSimples, "1"}, Carteira{"17", TVozuCaracTitulo::tcDescontada, "4"},
                            Carteira{"51", TVozuCaracTitulo::tcVendor, "5"}, Carteira{"17", TVozuCaracTitulo::tcSimples, "7"},
                            Carteira{"18", TVozuCaracTitulo::tcVinculada, "7"}}) {
    TVozuTitulo* t = Titulo("1234567", c.carteira, "5");
    t->CaracTitulo = c.carac;
    EXPECT_EQ(P(t, 58, 58), c.codigo) << c.carteira << " " << static_cast<int>(c.carac);
  }

  struct Movimento {
    T tipo;
    const char *codigo, *diasBaixa;
  };
  for (const Movimento& m : {Movimento{T::toRemessaRegistrar, "01", "015"}, Movimento{T::toRemessaBaixar, "02", "   "},
                             Movimento{T::toRemessaConcederDesconto, "07", "   "},
                             Movimento{T::toRemessaCancelarInstrucaoProtesto, "10", "   "},
                             Movimento{T::toRemessaDispensarJuros, "31", "   "},
                             Movimento{T::toRemessaAlterarNomeEnderecoSacado, "12", "   "},
                             Movimento{T::toRemessaAlterarSeuNumero, "01", "015"}}) {
    TVozuTitulo* t = Titulo("1234567", "17", "5");
    t->OcorrenciaOriginal()->Tipo = m.tipo;
    t->DataLimitePagto = t->Vencimento() + 15;
    t->DataBaixa = t->Vencimento() + 3;
    EXPECT_EQ(P(t, 16, 17), m.codigo);
    EXPECT_EQ(P(t, 225, 227), m.diasBaixa) << m.codigo;
  }
  TVozuTitulo* semPrazo = Titulo("1234567", "17", "5");
  EXPECT_EQ(P(semPrazo, 225, 227), "000");
}

TEST_F(BancoBrasil240, VersoesDoLayout) {
  Titulo("1234567", "17", "5");
  struct Caso {
    int versao;
    const char *arquivo, *lote, *csp, *zeros;
    bool homologacao;
    const char* teste;
  };
  for (const Caso& c : {Caso{0, "030", "020", "CSP", "000", false, "  "}, Caso{50, "030", "020", "CSP", "000", true, "TS"},
                        Caso{40, "040", "030", "   ", "   ", false, "  "}, Caso{84, "084", "043", "   ", "   ", false, "  "},
                        Caso{87, "087", "045", "   ", "   ", true, "TS"}}) {
    Banco().LayoutVersaoArquivo = c.versao;
    boleto.Homologacao = c.homologacao;
    const std::vector<std::string> h = Linhas(Banco().MontarHeaderRemessa240(1));
    ASSERT_EQ(h.size(), 2u);
    ConferePosicoes(h[0], 240,
                    {{164, 3, c.arquivo},
                     {223, 3, c.csp},
                     {226, 3, c.zeros}},
                    "HeaderArquivo240");
    ConferePosicoes(h[1], 240,
                    {{14, 3, c.lote},
                     {52, 2, c.teste}},
                    "HeaderLote240");
  }
}

// A remittance stopped before its trailer leaves no count to the next one,
// and records are numbered one after the other.
TEST_F(BancoBrasil240, ContagensDeUmaRemessaInterrompida) {
  TVozuTitulo* t = Titulo("1234567", "17", "5");
  t->CarteiraEnvio = TVozuCarteiraEnvio::tceBancoEmail;
  Banco().MontarDetalheRemessa240(t);
  EXPECT_EQ(Banco().QtdSegmentosS, 1);
  t->CarteiraEnvio = TVozuCarteiraEnvio::tceCedente;
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[2].substr(8, 5), "00001");
  EXPECT_EQ(r[5].substr(17, 6), "000005");
  EXPECT_EQ(r[6].substr(23, 6), "000007");

  // An e-mailed title first: the next title follows on without a repeat.
  boleto.ListadeBoletos()->Clear();
  Titulo("1234567", "17", "1")->CarteiraEnvio = TVozuCarteiraEnvio::tceBancoEmail;
  Titulo("1234567", "17", "2");
  const std::vector<std::string> s = Remessa();
  ASSERT_EQ(s.size(), 11u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(s[2 + i].substr(8, 6), ZerosEsquerda(i + 1, 5) + "PQRSPQR"[i]);
  EXPECT_EQ(s[9].substr(17, 6), "000009");
}

TEST_F(BancoBrasil240, RemessaLidaDeVoltaPorUmRetorno) {
  TVozuTitulo* a = Titulo("1234567", "17", "77");
  a->NumeroDocumento = "A1";
  TVozuTitulo* b = Titulo("1234567", "17", "1234567890");
  b->NumeroDocumento = "B2";
  b->SetVencimento(EncodeDate(2026, 1, 15));
  b->SetValorDocumento(Currency::FromDouble(1234.56));
  const std::vector<std::string> remessa = Remessa();
  std::string cabecalho = remessa[0];
  Por(cabecalho, 143, "2");
  std::string retorno = cabecalho + "\r\n" + remessa[1] + "\r\n";
  for (const std::string& r : remessa) {
    if (r.size() < 14 || r[13] != 'P') continue;
    std::string t(240, ' ');
    Por(t, 1, "00100013");
    Por(t, 14, "T 06");
    Por(t, 38, Pos(r, 38, 57));
    Por(t, 58, "7");
    Por(t, 59, Pos(r, 63, 77));
    Por(t, 74, Pos(r, 78, 85));
    Por(t, 82, Pos(r, 86, 100));
    Por(t, 214, "A212");
    std::string u(240, '0');
    Por(u, 1, "00100013");
    Por(u, 14, "U 06");
    Por(u, 78, Pos(r, 86, 100));
    Por(u, 138, "0203202503032025");
    retorno += t + "\r\n" + u + "\r\n";
  }
  retorno += remessa[remessa.size() - 2] + "\r\n" + remessa.back() + "\r\n";

  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoBrasil);
  lido.Cedente()->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
  lido.Cedente()->SetCNPJCPF("12345678000195");
  lido.Cedente()->Convenio = "1234567";
  std::istringstream entrada(retorno);
  lido.LerRetorno(entrada);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(recebido->GetNossoNumero(), enviado->GetNossoNumero());
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento());
    EXPECT_EQ(recebido->ValorPago, enviado->ValorDocumento());
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento());
    EXPECT_EQ(vero::rtl::Trim(recebido->NumeroDocumento), enviado->NumeroDocumento);
    EXPECT_EQ(recebido->DataOcorrencia, EncodeDate(2025, 3, 2));
    EXPECT_EQ(recebido->DataCredito, EncodeDate(2025, 3, 3));
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(recebido->MotivoRejeicaoComando, (std::vector<std::string>{"A2", "12"}));
  }
}

}  // namespace
}  // namespace vero::boleto::teste
