#pragma once
// A step followed by a final one that runs whatever the step did, the
// failure (if any) going on after it.

namespace vero::monitor {

template <class F, class G>
void Guardado(F passo, G final) {
  try {
    passo();
  } catch (...) {
    final();
    throw;
  }
  final();
}

}  // namespace vero::monitor
