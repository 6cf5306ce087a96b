// The client object of a window with drawn buttons: the system's own object answers for the
// window and its child windows (children 1..m); the drawn buttons follow as simple children
// m+1..m+n with the role, name, place and state a button control's object gives.
#include "address/ui/drawn_buttons_access.h"

#include <oleacc.h>

namespace {

using LresultFromObjectFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using CreateStdAccessibleObjectFn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);

// Entry points looked up at run time; one stays null when the library or the function is not
// found.
struct Oleacc {
  LresultFromObjectFn lresultFromObject = nullptr;
  CreateStdAccessibleObjectFn createStandard = nullptr;
};

// Loads the library once and keeps it loaded. The flag is set before the attempt, so a failed load
// is not tried again and later calls get the same null pointers.
const Oleacc& LoadOleacc() {
  static Oleacc oleacc;
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    if (HMODULE module = LoadLibraryA("oleacc.dll")) {
      oleacc.lresultFromObject = reinterpret_cast<LresultFromObjectFn>(
          reinterpret_cast<void*>(GetProcAddress(module, "LresultFromObject")));
      oleacc.createStandard = reinterpret_cast<CreateStdAccessibleObjectFn>(
          reinterpret_cast<void*>(GetProcAddress(module, "CreateStdAccessibleObject")));
    }
  }
  return oleacc;
}

// The first conversion only measures, and its result includes the terminator: "Open" gives 5, so 4
// characters are allocated. SysAllocStringLen adds room for a terminator of its own, which is why
// the second conversion may write all 5. A failed measurement gives an empty string.
BSTR ToBstr(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  BSTR result = SysAllocStringLen(nullptr, static_cast<UINT>(length > 0 ? length - 1 : 0));
  if (result && length > 1) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, result, length);
  return result;
}

// Wraps the system's object and answers only for the drawn buttons; other child ids are passed
// through. It owns one reference to the system's object, but merely borrows the window handle and
// the button table, so the table must outlive every client's reference.
class ButtonsObject final : public IAccessible {
 public:
  ButtonsObject(HWND window, const DrawnButtons* buttons, IAccessible* standard)
      : window_(window), buttons_(buttons), standard_(standard) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    // The interfaces form a single inheritance chain, so one pointer serves for the three ids.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      standard_->Release();
      delete this;
    }
    // Returns the local count, since the object may already be deleted here.
    return static_cast<ULONG>(left);
  }

  // IDispatch: clients of these objects call IAccessible directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  // The system's count is asked afresh on each call, so the buttons' ids move when child windows
  // come or go: with 3 child windows the first button is 4, with 4 it is 5.
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    *count = StandardCount() + buttons_->count;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    // Id 0, the window itself, gives a negative index in Drawn and so goes to the system's object,
    // as the child windows do.
    if (Drawn(child) < 0) return standard_->get_accChild(child, object);
    *object = nullptr;
    return S_FALSE;  // a simple element
  }
  // The string is newly allocated and the caller frees it. A button without a name answers null
  // with S_FALSE.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    const int index = Drawn(child);
    if (index < 0) return standard_->get_accName(child, name);
    const std::string text = buttons_->name(index);
    *name = text.empty() ? nullptr : ToBstr(text);
    return text.empty() ? S_FALSE : S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (Drawn(child) < 0) return standard_->get_accValue(child, value);
    *value = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    if (Drawn(child) < 0) return standard_->get_accDescription(child, text);
    *text = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (Drawn(child) < 0) return standard_->get_accRole(child, role);
    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_PUSHBUTTON;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const int index = Drawn(child);
    if (index < 0) return standard_->get_accState(child, state);
    state->vt = VT_I4;
    // A disabled button is reported as unavailable instead of focusable; the pressed bit is added
    // to either.
    state->lVal = (buttons_->enabled(index) ? STATE_SYSTEM_FOCUSABLE : STATE_SYSTEM_UNAVAILABLE) |
                  (buttons_->pressed(index) ? STATE_SYSTEM_PRESSED : 0);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    if (Drawn(child) < 0) return standard_->get_accHelp(child, help);
    *help = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    if (Drawn(child) < 0) return standard_->get_accHelpTopic(file, child, topic);
    *file = nullptr;
    *topic = -1;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    if (Drawn(child) < 0) return standard_->get_accKeyboardShortcut(child, keys);
    *keys = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return standard_->get_accFocus(focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    // The action named here is the one accDoDefaultAction carries out.
    if (Drawn(child) < 0) return standard_->get_accDefaultAction(child, action);
    *action = SysAllocString(L"Press");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    if (Drawn(child) < 0) return standard_->accSelect(flags, child);
    return S_FALSE;
  }
  // Clients expect screen coordinates, while place gives client ones. Only the corner needs
  // converting: a button at 10,20 to 90,44 in a client area starting at 300,200 on the screen
  // answers 310, 220, 80, 24.
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    const int index = Drawn(child);
    if (index < 0) return standard_->accLocation(left, top, width, height, child);
    const RECT r = buttons_->place(index);
    POINT corner = {r.left, r.top};
    ClientToScreen(window_, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (Drawn(start) < 0) return standard_->accNavigate(direction, start, end);
    end->vt = VT_EMPTY;
    return S_FALSE;
  }
  // Drawn buttons are tested before the system's object is asked, because that object knows
  // nothing of them and would name the window. The first rectangle holding the point wins; its
  // right and bottom edges lie outside it. With 3 child windows, a hit on index 1 answers id 5,
  // the number Drawn turns back into 1.
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    POINT at = {x, y};
    ScreenToClient(window_, &at);
    for (int index = 0; index < buttons_->count; ++index) {
      const RECT r = buttons_->place(index);
      if (!PtInRect(&r, at)) continue;
      hit->vt = VT_I4;
      hit->lVal = StandardCount() + 1 + index;
      return S_OK;
    }
    return standard_->accHitTest(x, y, hit);
  }
  // Runs the same press function as a click, on the thread that serves the call. A disabled button
  // is left alone and answers S_FALSE.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    const int index = Drawn(child);
    if (index < 0) return standard_->accDoDefaultAction(child);
    if (!buttons_->enabled(index)) return S_FALSE;
    buttons_->press(window_, index);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // A failed count is taken as 0, in the ids handed out and in those read back alike, so the two
  // directions still agree.
  long StandardCount() {
    long count = 0;
    if (FAILED(standard_->get_accChildCount(&count))) count = 0;
    return count;
  }
  // The drawn button a child id names, or -1 for the window itself or one of its child windows.
  int Drawn(const VARIANT& child) {
    if (child.vt != VT_I4) return -1;
    // The inverse of the id built in accHitTest: with 3 child windows, id 4 gives 0, while id 3
    // gives -1 and belongs to the system's object.
    const long index = child.lVal - StandardCount() - 1;
    return index >= 0 && index < buttons_->count ? static_cast<int>(index) : -1;
  }

  // Starts at 1 for the creator, which gives that reference up once the object has been handed
  // over.
  LONG references_ = 1;
  HWND window_;
  const DrawnButtons* buttons_;
  IAccessible* standard_;
};

}  // namespace

LRESULT AnswerDrawnButtonsObject(HWND window, WPARAM wParam, LPARAM lParam,
                                 const DrawnButtons* buttons) {
  // The object id is a negative 32-bit number, so the cast compares just the low half of a 64-bit
  // lParam, whether or not it was sign-extended.
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
  const Oleacc& oleacc = LoadOleacc();
  if (!oleacc.lresultFromObject || !oleacc.createStandard) return 0;
  IAccessible* standard = nullptr;
  // The reference received here passes to the ButtonsObject, whose last Release gives it back.
  if (FAILED(oleacc.createStandard(window, OBJID_CLIENT, __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&standard))) ||
      !standard)
    return 0;
  auto* object = new ButtonsObject(window, buttons, standard);
  // The returned value must go back unchanged as the answer to WM_GETOBJECT. The call takes the
  // references it needs itself, so the Release below drops only the creator's; if the call failed,
  // that Release deletes the object.
  const LRESULT result = oleacc.lresultFromObject(__uuidof(IAccessible), wParam, object);
  object->Release();
  return result;
}
