#include "boleto/core/VidoZizaveRetornoWS.h"

namespace vero::boleto {

namespace {
[[noreturn]] void IndiceForaDaLista(int index) {
  throw EVidoZizave("Índice fora da lista: " + std::to_string(index));
}
}  // namespace

TVidoZizaveRejeicaoWS& TVidoZizaveRetornoWS::CriarRejeicaoLista() {
  fRejeicoes.push_back(std::make_unique<TVidoZizaveRejeicaoWS>());
  return *fRejeicoes.back();
}

TVidoZizaveRejeicaoWS& TVidoZizaveRetornoWS::Rejeicao(int index) const {
  if (index < 0 || index >= CountRejeicoes()) IndiceForaDaLista(index);
  return *fRejeicoes[static_cast<size_t>(index)];
}

int TListaVidoZizaveRetornoWS::Add(std::unique_ptr<TVidoZizaveRetornoWS> answer) {
  fItens.push_back(std::move(answer));
  return Count() - 1;
}

TVidoZizaveRetornoWS* TListaVidoZizaveRetornoWS::Objects(int index) const {
  if (index < 0 || index >= Count()) IndiceForaDaLista(index);
  return fItens[static_cast<size_t>(index)].get();
}

}  // namespace vero::boleto
