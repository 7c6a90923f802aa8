// Every bank writer that raises its records to capitals, with the component
// stripping accents from the file and without: stripped letters come out in
// capitals too, kept ones stay as they are in the system code page.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using L = TVozuLayoutRemessa;
using vero::rtl::EncodeDate;

// One row of the table the test walks: Remessa turns it into a whole remittance file. Rows are
// filled by position, so a new member belongs at the end with a default, or each row has to be
// changed.
struct Banco {
  const char* nome;
  TVozuTipoCobranca tipo;
  L layout;
  const char *carteira, *nosso;
  // Sets the assignor data that differs from bank to bank. Remessa calls it without checking, so a
  // row must supply one: an empty std::function throws when called.
  std::function<void(TVozuCedente&)> cedente;
  bool tiraAcentosSempre = false;  // its layout strips the payer's texts itself
};

// The file of one title whose payer and city read "São José dos".
std::string Remessa(const Banco& b, bool semAcentos) {
  // A new component for each call, so no title or setting carries over from one bank, or from the
  // run with the other accent setting.
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(b.tipo);
  boleto.LayoutRemessa = b.layout;
  boleto.RemoveAcentosArqRemessa = semAcentos;
  TVozuCedente* c = boleto.Cedente();
  c->Nome = "Cedente de Teste";
  // Runs after the common name is set, so a row could still replace it.
  b.cedente(*c);
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->SetCarteira(b.carteira);
  t->SetNossoNumero(b.nosso);
  t->NumeroDocumento = "1";
  t->DataDocumento = EncodeDate(2025, 2, 20);
  t->SetVencimento(EncodeDate(2025, 3, 10));
  t->SetValorDocumento(Currency::FromDouble(150));
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pFisica;
  s->CNPJCPF = "12345678909";
  // Mixes accented letters with plain lower-case ones, so stripping and raising both leave a
  // visible mark. The city repeats the text, and a search of the file is met by either field.
  s->NomeSacado = "São José dos";
  s->Logradouro = "Rua";
  s->Bairro = "Sé";
  s->Cidade = "São José dos";
  s->UF = "SP";
  s->CEP = "12200000";
  std::ostringstream saida;
  boleto.NomeArqRemessa = "maiusculas.rem";
  boleto.GerarRemessaStream(1, saida);
  return saida.str();
}

TEST(RemessaMaiusculas, AcentosTiradosAntesDasMaiusculas) {
  const Banco bancos[] = {
      {"Bradesco", TVozuTipoCobranca::cobBradesco, L::c400, "09", "2",
       [](TVozuCedente& c) {
         c.CodigoCedente = "4466911";
         c.SetAgencia("1234");
         c.AgenciaDigito = "5";
         c.SetConta("12345");
         c.ContaDigito = "6";
       }},
      {"Brasil", TVozuTipoCobranca::cobBancoDoBrasil, L::c400, "17", "123",
       [](TVozuCedente& c) {
         c.Convenio = "12345678";
         c.SetAgencia("1234");
         c.AgenciaDigito = "5";
         c.SetConta("12345");
         c.ContaDigito = "6";
       }},
      {"Banestes", TVozuTipoCobranca::cobBanestes, L::c400, "11", "1",
       [](TVozuCedente& c) {
         c.SetCNPJCPF("12345678000195");
         c.SetAgencia("123");
         c.SetConta("12345678");
         c.ContaDigito = "9";
       }},
      {"Itau", TVozuTipoCobranca::cobItau, L::c400, "109", "1",
       [](TVozuCedente& c) {
         c.SetAgencia("0057");
         c.SetConta("72192");
         c.ContaDigito = "0";
       }},
      {"Itau 61", TVozuTipoCobranca::cobItau, L::c400, "196", "1",
       [](TVozuCedente& c) {
         // The same assignor as the row before; only the carteira, 196 instead of 109, sets the
         // two files apart.
         c.SetAgencia("0057");
         c.SetConta("72192");
         c.ContaDigito = "0";
       }},
      {"Sicredi", TVozuTipoCobranca::cobSicred, L::c400, "1", "1",
       [](TVozuCedente& c) {
         c.SetCNPJCPF("12345678000195");
         c.SetAgencia("0100");
         c.AgenciaDigito = "05";
         c.CodigoCedente = "12345";
         c.SetConta("67890");
         c.ContaDigito = "3";
         c.Modalidade = "1";
       },
       true},
      {"Sicredi 240", TVozuTipoCobranca::cobSicred, L::c240, "1", "1",
       [](TVozuCedente& c) {
         // The same assignor as the 400-position row, so here the layout is what changes.
         c.SetCNPJCPF("12345678000195");
         c.SetAgencia("0100");
         c.AgenciaDigito = "05";
         c.CodigoCedente = "12345";
         c.SetConta("67890");
         c.ContaDigito = "3";
         c.Modalidade = "1";
       },
       true},
      {"Mercantil", TVozuTipoCobranca::cobBancoMercantil, L::c400, "01", "1",
       [](TVozuCedente& c) {
         c.SetCNPJCPF("12345678000195");
         c.SetAgencia("1234");
         c.AgenciaDigito = "5";
         c.SetConta("998877");
         c.ContaDigito = "1";
         c.CodigoCedente = "12345";
       }},
      {"Caixa", TVozuTipoCobranca::cobCaixaEconomica, L::c400, "RG", "1",
       [](TVozuCedente& c) {
         c.SetCNPJCPF("11222333000181");
         c.SetAgencia("1234");
         c.AgenciaDigito = "5";
         c.SetConta("98765");
         c.ContaDigito = "4";
         c.CodigoCedente = "123123";
       }},
      {"Banrisul", TVozuTipoCobranca::cobBanrisul, L::c400, "1", "1",
       [](TVozuCedente& c) {
         c.SetTipoInscricao(TVozuPessoaCedente::pJuridica);
         c.SetCNPJCPF("11222333000181");
         c.Convenio = "12345";
         c.SetAgencia("1102");
         c.SetConta("900015046");
         c.ContaDigito = "7";
         c.CodigoCedente = "900015046";
       }},
      {"Santander", TVozuTipoCobranca::cobSantander, L::c400, "101", "1",
       [](TVozuCedente& c) {
         c.SetCNPJCPF("11222333000181");
         c.CodigoTransmissao = "123400001234567";
         c.SetAgencia("1234");
         c.AgenciaDigito = "5";
         c.SetConta("12345678");
         c.ContaDigito = "9";
       }},
  };
  // Both files of a bank are built before anything is checked. An exception is reported under the
  // bank's name and the loop goes on, so one refusal neither hides the other banks nor leads to
  // checks on an empty string.
  for (const Banco& b : bancos) {
    std::string semAcentos, comAcentos;
    try {
      semAcentos = Remessa(b, true);
      comAcentos = Remessa(b, false);
    } catch (const std::exception& e) {
      ADD_FAILURE() << b.nome << ": " << e.what();
      continue;
    }
    // Fails if capitals come before stripping: raising only a to z turns "São José dos" into "SãO
    // JOSé DOS", and stripping then leaves "SaO JOSe DOS".
    EXPECT_NE(semAcentos.find("SAO JOSE DOS"), std::string::npos) << b.nome;
    // Covers the whole file, not just the payer, so the assignor's name must be raised too. The
    // scan stops at the first lower-case letter, giving one failure per bank instead of one per
    // character.
    for (char ch : semAcentos) {
      if (ch >= 'a' && ch <= 'z') {
        ADD_FAILURE() << b.nome << ": letra minúscula '" << ch << "' na remessa";
        break;
      }
    }
    // Kept, an accented letter is not raised: only a to z are.
    if (!b.tiraAcentosSempre) {
      // One byte per accented letter: E3 is ã and E9 is é in Windows-1252, where UTF-8 would take
      // two bytes each. Each escape ends where it should because neither "O" nor a space is a
      // hexadecimal digit.
      EXPECT_NE(comAcentos.find("S\xE3O JOS\xE9 DOS"), std::string::npos) << b.nome;
    }
  }
}

}  // namespace
}  // namespace vero::boleto::teste
