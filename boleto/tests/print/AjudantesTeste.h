#pragma once
// What the printers' tests share besides the PDF judges: the published PIX
// payloads by id, the message of the error a call raises, and the titles
// they print.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/core/BancoTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace vero::boleto::teste {

inline std::string PayloadPIX(const char* id) {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/pix/brcode_vectors.json");
  if (!f) ADD_FAILURE() << "sem os vetores PIX";
  for (const auto& v : nlohmann::json::parse(f))
    if (v["id"] == id) return v["payload"];
  ADD_FAILURE() << "sem o vetor " << id;
  return {};
}

// The message of what f raises, "(sem erro)" when it raises nothing.
template <typename F>
std::string Erro(F&& f) {
  try {
    f();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "(sem erro)";
}

// ABoleto on the test bank 341, its issuer filled and placed in São Paulo;
// the street is each test's. The bank, to adjust.
inline TBancoTeste* PrepararBoletoDeTeste(TVidoZizave& ABoleto) {
  auto layout = std::make_unique<TBancoTeste>(ABoleto.Banco(), 341, "1750000001234567890123456");
  TBancoTeste* banco = layout.get();
  ABoleto.Banco()->SubstituirBancoClass(std::move(layout));
  PreencherCedente(ABoleto);
  TVozuCedente* c = ABoleto.Cedente();
  c->SetCNPJCPF("11222333000181");
  c->Cidade = "São Paulo";
  c->UF = "SP";
  c->CEP = "01001000";
  return banco;
}

// A printer of ABoleto writing boleto.pdf in the sandbox, logos from its
// "logos" folder.
template <typename TImpressora>
void LigarImpressora(TImpressora& AImpressora, TVidoZizave& ABoleto, vero::testsupport::TToolSandbox& ACaixa) {
  AImpressora.SetVidoZizave(&ABoleto);
  AImpressora.SetDirLogo(ACaixa.Path("logos"));
  AImpressora.SetNomeArquivo(ACaixa.Path("boleto.pdf"));
}

// A new title of ABoleto worth AValor plus 10 for each title before it and
// due a day later, so each barcode is its own.
inline TVozuTitulo* NovoTituloDeTeste(TVidoZizave& ABoleto, double AValor) {
  using vero::rtl::EncodeDate;
  const int i = ABoleto.QuantidadeTitulos();
  TVozuTitulo* t = ABoleto.CriarTituloNaLista();
  t->SetVencimento(EncodeDate(2025, 3, 10 + i));
  t->SetValorDocumento(Currency::FromDouble(AValor + 10 * i));
  t->DataDocumento = EncodeDate(2025, 2, 1);
  t->DataProcessamento = EncodeDate(2025, 2, 2);
  t->NumeroDocumento = "NF" + std::to_string(1000 + i);
  t->SetNossoNumero(std::to_string(500 + i));
  t->EspecieMod = "R$";
  t->LocalPagamento = "Pagável em qualquer banco";
  t->Sacado()->NomeSacado = "Pagador Número " + std::to_string(i + 1);
  t->Sacado()->CNPJCPF = "12345678909";
  t->Sacado()->Logradouro = "Avenida Brasil";
  t->Sacado()->Numero = "55";
  t->Sacado()->Cidade = "Curitiba";
  t->Sacado()->UF = "PR";
  return t;
}

}  // namespace vero::boleto::teste
